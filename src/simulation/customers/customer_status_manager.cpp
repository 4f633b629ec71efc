#include "simulation/customers/customer_status_manager.h"

#include "data/config/level_config.h"

#include "engine/core/not_built.h"

void CustomerStatusManager::Init() { NOT_BUILT(); }

void CustomerStatusManager::Reset() { NOT_BUILT(); }

void CustomerStatusManager::DoUpdate(float dt) { NOT_BUILT(); }

auto CustomerStatusManager::config() const -> const CustomerStatusConfig& {
  NOT_BUILT();
  static const CustomerStatusConfig none{};
  return none;
}

void CustomerStatusManager::AddInEffectStatus(Ref<Customer> customer,
                                              const std::vector<Ref<CustomerStatusObject>>& statusObjects) {
  NOT_BUILT();
}

void CustomerStatusManager::TryRemoveInEffectStatus(Ref<Customer> customer, CustomerStatusEffectSource source) {
  NOT_BUILT();
}

void CustomerStatusManager::CheckActivateToggleableStatusEffectType(Ref<Customer> customer,
                                                                    const std::string& checkStatusName,
                                                                    bool bypassTriggerIndecisive) {
  NOT_BUILT();
}

void CustomerStatusManager::TrySetActiveToggleableStatusEffectType(Ref<Customer> customer,
                                                                   const std::string& checkStatusName, bool flag) {
  NOT_BUILT();
}

void CustomerStatusManager::TryFillRandomPossibleItemTypeList(Ref<Station> station) { NOT_BUILT(); }

auto CustomerStatusManager::CheckForSpawnWarning(const CustomerSpawnConfig& customerData) const
    -> std::optional<CustomerStatusSpawnWarningWrapper> {
  NOT_BUILT();
  return {};
}

bool CustomerStatusManager::IsVipCustomer(int customerId) const {
  NOT_BUILT();
  return {};
}

bool CustomerStatusManager::IsCustomerWithTrait(std::string_view customerInfoName) const {
  NOT_BUILT();
  return {};
}

bool CustomerStatusManager::IsCustomerWithSatisfiedAnimation(int customerId) const {
  NOT_BUILT();
  return {};
}

auto CustomerStatusManager::IsCustomerContainsStatusEffectType(int customerId, EffectType type) const
    -> std::optional<CustomerStatusEffect> {
  NOT_BUILT();
  return {};
}

bool CustomerStatusManager::IsCustomerWithStatusEffectType(int customerId, EffectType type, bool checkIsActive) const {
  NOT_BUILT();
  return {};
}

auto CustomerStatusManager::GetCustomerStatusEffectList(int customerId) const -> std::vector<CustomerStatusEffect> {
  NOT_BUILT();
  return {};
}

auto CustomerStatusManager::IsEffectStatusActive(EffectType type, std::optional<int> customerId) const
    -> std::optional<std::string> {
  NOT_BUILT();
  return {};
}

float CustomerStatusManager::GetTotalAmount(EffectType type) const {
  NOT_BUILT();
  return {};
}

float CustomerStatusManager::GetHighestAmount(EffectType type) const {
  NOT_BUILT();
  return {};
}

float CustomerStatusManager::GetLowestAmount(EffectType type) const {
  NOT_BUILT();
  return {};
}

void CustomerStatusManager::SetActivatePerfume(bool flag, bool isAuto) { NOT_BUILT(); }

bool CustomerStatusManager::IsStatusEffectBlocked(std::string_view statusName) const {
  NOT_BUILT();
  return {};
}

bool CustomerStatusManager::IsToolStation(StationType stationType) const {
  NOT_BUILT();
  return {};
}

bool CustomerStatusManager::IsToolStationUnlocked(StationType stationType) const {
  NOT_BUILT();
  return {};
}

void CustomerStatusManager::SetCustomerUiEffect(Ref<Customer> customer, const std::string& statusName, bool show) {
  NOT_BUILT();
}

void CustomerStatusManager::SetParticle(Ref<Customer> customer, const std::string& statusName, bool show) {
  NOT_BUILT();
}

void CustomerStatusManager::SetSpecialParticle(Ref<Customer> customer, const std::string& particleName, bool show) {
  NOT_BUILT();
}

auto CustomerStatusManager::GetStatusParticle(const std::string& name) -> Ref<ParticleSystem> {
  NOT_BUILT();
  return {};
}

auto CustomerStatusManager::GetCustomerParticle(const std::string& name) -> Ref<ParticleSystem> {
  NOT_BUILT();
  return {};
}

void CustomerStatusManager::ApplyCustomerStatusLeftEffectOnStations(Ref<Station> targetStation, int customerId) {
  NOT_BUILT();
}

std::string CustomerStatusManager::GetStationTagByCustomerStatusEffectType(EffectType type) {
  NOT_BUILT();
  return {};
}

bool CustomerStatusManager::IsAffectedByCustomerStatusLeftEffectOnStations(Ref<Station> station,
                                                                           EffectType type) const {
  NOT_BUILT();
  return {};
}

auto CustomerStatusManager::IsAffectedByNonStackableCustomerStatusLeftEffectOnStations(Ref<Station> station) const
    -> std::optional<std::string> {
  NOT_BUILT();
  return {};
}

auto CustomerStatusManager::IsAffectedByPatienceDecay(Ref<Customer> customer) const -> std::optional<std::string> {
  NOT_BUILT();
  return {};
}

auto CustomerStatusManager::IsAffectedByTargetedPatienceDecay(Ref<Customer> customer) const
    -> std::optional<std::string> {
  NOT_BUILT();
  return {};
}

float CustomerStatusManager::TryApplyIncreasePatienceDecaySpeed(Ref<Customer> customer, float decay) const {
  NOT_BUILT();
  return {};
}

float CustomerStatusManager::TryApplyBonusSlowerPatienceDecay(Ref<Station> station, float decay) const {
  NOT_BUILT();
  return {};
}

float CustomerStatusManager::TryApplyBonusMultiplyIncome(Ref<Station> station, float income, bool forceApplyVIP) const {
  NOT_BUILT();
  return {};
}

float CustomerStatusManager::TryApplyBonusFasterService(Ref<Station> station, float duration) const {
  NOT_BUILT();
  return {};
}

float CustomerStatusManager::GetDirtLeftByCustomerCleanupDuration(int customerId, Ref<Station> station) const {
  NOT_BUILT();
  return {};
}

float CustomerStatusManager::GetCompanionOccupyStationCleanupDuration(int customerId, Ref<Station> station) const {
  NOT_BUILT();
  return {};
}

void CustomerStatusManager::ApplyPlayerBoostSpeed(int customerId) { NOT_BUILT(); }

void CustomerStatusManager::TryApplyLeftBonusPlayerBoostSpeed(int customerId, Ref<Station> station) { NOT_BUILT(); }

void CustomerStatusManager::ApplyStationsReduceServiceTime(int customerId) { NOT_BUILT(); }

float CustomerStatusManager::GetVipCustomerEffectMultiplier(float patience, float maxPatience) {
  NOT_BUILT();
  return {};
}

bool CustomerStatusManager::IsVipWinStreakUnlocked() const {
  NOT_BUILT();
  return {};
}

void CustomerStatusManager::ResetWinStreak() { NOT_BUILT(); }

void CustomerStatusManager::CalculateWinStreakPoint(int point) { NOT_BUILT(); }

int CustomerStatusManager::GetVipSpawnRate() const {
  NOT_BUILT();
  return {};
}

int CustomerStatusManager::GetVipSpawnRate(int milestoneIndex) const {
  NOT_BUILT();
  return {};
}

int CustomerStatusManager::GetVipWinStreakRequiredPoint(int milestoneIndex) const {
  NOT_BUILT();
  return {};
}

float CustomerStatusManager::GetVipWinStreakRequiredPointProgressValue() const {
  NOT_BUILT();
  return {};
}

float CustomerStatusManager::GetVipWinStreakRequiredPointProgressValue(int milestoneIndex, int winStreakPoint) const {
  NOT_BUILT();
  return {};
}

std::string CustomerStatusManager::GetRankMedalName(int rank) const {
  NOT_BUILT();
  return {};
}

std::string CustomerStatusManager::GetRankMedalDesc(int rank) const {
  NOT_BUILT();
  return {};
}

auto CustomerStatusManager::GetVipSpawnDataList(WinType winType) const -> VipPlan {
  NOT_BUILT();
  return {};
}

auto CustomerStatusManager::GetPossibleVipTypeList(WinType winType) const -> std::vector<VipRow> {
  NOT_BUILT();
  return {};
}

auto CustomerStatusManager::GetRandomVipType(WinType winType) const -> VipRow {
  NOT_BUILT();
  return {};
}

int CustomerStatusManager::GetRandomVipSpawnDelayCustomersNum() const {
  NOT_BUILT();
  return {};
}

auto CustomerStatusManager::RemoveInvalidVipTasks(std::vector<CustomerTask> tasks) -> std::vector<CustomerTask> {
  NOT_BUILT();
  return {};
}

auto CustomerStatusManager::IsVipWithEffectOnExit(int customerId) const -> std::optional<EffectType> {
  NOT_BUILT();
  return {};
}

void CustomerStatusManager::AddVipSummonProgress(int progress) { NOT_BUILT(); }

bool CustomerStatusManager::IsVipEffect(EffectType type) {
  NOT_BUILT();
  return {};
}

auto CustomerStatusManager::FindStatus(int customerId, std::string_view statusName) const -> StatusPtr {
  NOT_BUILT();
  return {};
}

auto CustomerStatusManager::ActiveAmounts(EffectType type) const -> std::vector<float> {
  NOT_BUILT();
  return {};
}

void CustomerStatusManager::RefreshInEffectStatus(const CustomerStatusEffect& status, RefreshType refreshType) {
  NOT_BUILT();
}

void CustomerStatusManager::RecordCustomerValues(const CustomerStatusEffect& status) { NOT_BUILT(); }

void CustomerStatusManager::RefreshSmellSources(const CustomerStatusEffect& status, RefreshType refreshType) {
  NOT_BUILT();
}

bool CustomerStatusManager::IsAnybodySmelly() const {
  NOT_BUILT();
  return {};
}

void CustomerStatusManager::CheckSmelly(Ref<Customer> customer, CustomerStatusEffect& status) { NOT_BUILT(); }

void CustomerStatusManager::CheckGrumpy(Ref<Customer> customer, CustomerStatusEffect& status) { NOT_BUILT(); }

void CustomerStatusManager::CheckIndecisive(Ref<Customer> customer, const CustomerStatusEffect& status,
                                            bool bypassTrigger) {
  NOT_BUILT();
}

bool CustomerStatusManager::RollChangeOfMind(ItemType requestedItem) const {
  NOT_BUILT();
  return {};
}

auto CustomerStatusManager::TryGetRandomizedItemType(ItemType initialItemType) const -> std::optional<ItemType> {
  NOT_BUILT();
  return {};
}

void CustomerStatusManager::UpdatePerfumeReminder() { NOT_BUILT(); }

void CustomerStatusManager::LeaveTag(const Ref<Station>& station, const CustomerStatusEffect& status) { NOT_BUILT(); }

float CustomerStatusManager::CleanupDuration(const ByCustomer<float>& durations, int customerId,
                                             const Ref<Station>& station) const {
  NOT_BUILT();
  return {};
}

void CustomerStatusManager::ExpireFasterStations() { NOT_BUILT(); }

void CustomerStatusManager::RefreshFasterStations() { NOT_BUILT(); }

auto CustomerStatusManager::GetHighestPercentage(const ByCustomer<ValueWithDurationWrapper>& timedValues)
    -> std::optional<float> {
  NOT_BUILT();
  return {};
}

auto CustomerStatusManager::RollFavoriteVip() const -> VipRow {
  NOT_BUILT();
  return {};
}
