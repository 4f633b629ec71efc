// Price and size texts, dice, forgiving collection reads, enumeration listings and a few scene helpers.
#pragma once

#include <algorithm>
#include <functional>
#include <map>

#include "engine/scene/scene_object.h"
#include "framework/util/payload.h"

class Canvas;
struct CustomerSpawnConfig;
struct TLSCustomerSpawnDB;

namespace Annotation {
// Of each power of a thousand: "", K, M, B, T, then aa to dz.
extern const std::vector<std::string> SUFFIX;
}  // namespace Annotation

namespace Util {

// --- Texts
// In full below a million, else like "1.23M".
std::string CurrencyToString(double value);
std::string CoinToDisplayString(std::string_view text);
std::string CoinToDisplayString(int coin);
std::string CoinToPriceString(int coin);
std::string CoinToFormattedPriceString(int coin);
std::string CoinToPriceStringColor(int coin, bool isValueSufficient, bool useCoinSprite,
                                   std::string_view sufficientColorCode);
std::string FileSize(double len);
std::string Percent(float p, bool zeroDecimal);
std::string ToSnakeCase(std::string_view input);
// Digits without the "#". Transparent when they are no colour.
Color ParseHexColor(std::string_view digits);

// --- Chance
int Random(int min, int maxExclusive);
inline bool Roll(int chancePercent) { return Random(0, 100) < chancePercent; }

// Throws for an empty list.
template <class List>
List::value_type PickRandom(const List& list) {
  return list.at(Random(0, static_cast<int>(list.size())));
}

// --- Collections and callbacks
std::vector<int> CreateIntArray(int start, int endExclusive);

template <class T>
std::vector<T> CreateArray(const T& val, int count) {
  return std::vector<T>(std::max(count, 0), val);
}

template <class List>
bool IsNullOrEmpty(const List& list) {
  return list.empty();
}

// A default element past the end.
template <class List>
  requires(!requires { typename List::mapped_type; })
List::value_type SafeGet(const List& list, int index) {
  return index < std::ssize(list) ? list.at(index) : typename List::value_type{};
}

template <class Map>
Map::mapped_type SafeGet(const Map& dict, const typename Map::key_type& key) {
  const auto found = dict.find(key);
  return found == dict.end() ? typename Map::mapped_type{} : found->second;
}

template <class Map>
void SafeSet(Map& dict, const typename Map::key_type& key, typename Map::mapped_type val) {
  dict.insert_or_assign(key, std::move(val));
}

// Unless the list already holds it.
template <class List>
void SafeAdd(List& list, const typename List::value_type& element) {
  if (std::find(list.begin(), list.end(), element) == list.end()) list.push_back(element);
}

template <class List, class Function>
auto ToArray(const List& list, Function func) {
  std::vector<std::decay_t<std::invoke_result_t<Function&, const typename List::value_type&>>> results;
  for (const auto& element : list) results.push_back(std::invoke(func, element));
  return results;
}

// Where both have a key, the first keeps its value.
template <class Map>
Map& AddDictionary(Map& aDictionary, const Map& bDictionary) {
  aDictionary.insert(bDictionary.begin(), bDictionary.end());
  return aDictionary;
}

template <class... Parameters, class... Args>
void SafeInvoke(std::function<void(Parameters...)> action, Args&&... args) {
  if (action) action(std::forward<Args>(args)...);
}

// --- Enumerations, in the order of their numbers, the negative ones last
template <NamedEnum T>
std::vector<T> GetEnumValues() {
  std::vector<T> values = EnumValues<T>();
  std::stable_sort(values.begin(), values.end(),
                   [](T a, T b) { return static_cast<uint32_t>(a) < static_cast<uint32_t>(b); });
  return values;
}

template <NamedEnum T>
std::vector<std::string> GetEnumNames() {
  return ToArray(GetEnumValues<T>(), EnumName<T>);
}

template <NamedEnum T>
int GetEnumCount() {
  return static_cast<int>(NamesOf(T()).Entries().size());
}

// The first follows the last, and any value without a name.
template <NamedEnum T>
T GetNextEnum(T current) {
  const std::vector<T> values = GetEnumValues<T>();
  const auto found = std::find(values.begin(), values.end(), current);
  return values.end() - found > 1 ? found[1] : values.at(0);
}

template <NamedEnum T>
T GetRandomEnum() {
  return PickRandom(GetEnumValues<T>());
}

// --- The scene
Ref<Canvas> CreateCanvas(const std::string& name);
std::vector<Ref<SceneObject>> GetChildren(const Ref<SceneObject>& parent, bool activeChildOnly = false);
// Where the main camera shows a point, measured from the rectangle's centre.
Vec2 GetUIPosition(Vec3 worldPos, const Ref<SceneObject>& canvasRect);
// The same spot as a world position on the canvas.
Vec3 WorldToUISpace(const Ref<Canvas>& parentCanvas, Vec3 worldPos);
// Covers the screen with a web page, such as a survey.
void ShowWebView(const Ref<Component>& main, const std::string& url);

std::vector<CustomerSpawnConfig> GetTLSCustomerSpawnConfig(int level,
                                                           const std::vector<TLSCustomerSpawnDB>& customerSpawnDbs);

}  // namespace Util
