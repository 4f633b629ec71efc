// Pins the bytes and the JSON members that the server relies on, and takes every message through both forms.
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <google/protobuf/util/message_differencer.h>

#include "server/protocol/accounts.pb.h"
#include "server/protocol/club_perks.pb.h"
#include "server/protocol/clubs.pb.h"
#include "server/protocol/compensation.pb.h"
#include "server/protocol/enums.pb.h"
#include "server/protocol/eras.pb.h"
#include "server/protocol/gacha.pb.h"
#include "server/protocol/inbox.pb.h"
#include "server/protocol/match.pb.h"
#include "server/protocol/message_json.h"
#include "server/protocol/notifications.pb.h"
#include "server/protocol/promotions.pb.h"
#include "server/protocol/purchases.pb.h"
#include "server/protocol/rewards.pb.h"
#include "server/protocol/service.pb.h"
#include "server/protocol/storage.pb.h"
#include "server/protocol/tournaments.pb.h"

namespace {

using namespace gameServer;
using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::MessageFactory;
using google::protobuf::util::MessageDifferencer;

// The prototype belongs to the generated factory; New() makes a separate empty message on the
// heap, which the caller owns through the returned pointer.
std::unique_ptr<Message> New(const Descriptor* type) {
  return std::unique_ptr<Message>(MessageFactory::generated_factory()->GetPrototype(type)->New());
}

// The bytes pass through uint8_t because a plain char may be signed, and a byte such as 0xFF would
// then print as a negative number. The format applies to each byte, so the bytes 8 and 7 give "08
// 07", and no bytes give an empty string.
std::string Hex(const std::string& bytes) {
  return fmt::format("{:02X}", fmt::join(std::vector<uint8_t>(bytes.begin(), bytes.end()), " "));
}

// Declared ahead because SampleValue and SampleJson call each other for nested messages.
std::string SampleJson(const Descriptor* type);

// Gives the JSON for one element of the field, leaving the map or list around it to SampleJson.
// Numbers and strings carry the field's own number, so two fields that trade places show up: in
// PacketHeader, time becomes "1" and sequence becomes 2. Nothing stops the recursion, so a message
// type that contains itself would never finish.
std::string SampleValue(const FieldDescriptor* field) {
  switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_MESSAGE: return SampleJson(field->message_type());
    // True rather than false, since a false field is the default and would be left out when the
    // message is written back.
    case FieldDescriptor::CPPTYPE_BOOL: return "true";
    // Taken by index, so each enum sampled here needs at least two values. The first one is zero,
    // the default, which would vanish from the written JSON.
    case FieldDescriptor::CPPTYPE_ENUM: return fmt::format(R"("{}")", field->enum_type()->value(1)->name());
    case FieldDescriptor::CPPTYPE_STRING:
    // 64-bit integers share the quoted form with strings, as the JSON form of protobuf writes them
    // in quotes.
    case FieldDescriptor::CPPTYPE_INT64: return fmt::format(R"("{}")", field->number());
    default: return std::to_string(field->number());
  }
}

// The JSON text of a message with every field set.
std::string SampleJson(const Descriptor* type) {
  std::vector<std::string> members;
  for (int i = 0; i < type->field_count(); ++i) {
    const FieldDescriptor* field = type->field(i);
    // The map test has to come first, because protobuf counts a map field as repeated too. A map's
    // value is field 2 of its entry type, so a map to integers becomes {"k":2}, while a repeated
    // integer field with number 12 becomes [12].
    const std::string value = field->is_map() ? R"({"k":)" + SampleValue(field->message_type()->map_value()) + "}"
                              : field->is_repeated() ? "[" + SampleValue(field) + "]"
                                                     : SampleValue(field);
    members.push_back(fmt::format(R"("{}":{})", field->json_name(), value));
  }
  // The doubled braces are literal ones around a single placeholder, so a message without fields
  // gives "{}".
  return fmt::format("{{{}}}", fmt::join(members, ","));
}

// Takes each top-level message from JSON to an object, to bytes, to a second object and back to
// JSON.
TEST(Schema, EveryMessageSurvivesBothForms) {
  // Each entry serves only to reach its file's descriptor, through which the loop finds the other
  // messages. A new schema file is not covered until one of its messages is listed here.
  const Descriptor* const oneOfEachFile[] = {
      UserMetadata::descriptor(),     ClubPerk::descriptor(),     ClubMetadata::descriptor(),
      CompensationItem::descriptor(), LiveOpsSetup::descriptor(), Chest::descriptor(),
      InboxItem::descriptor(),        PacketHeader::descriptor(), EnvelopedMessage::descriptor(),
      PromoData::descriptor(),        IAPHistory::descriptor(),   RewardItem::descriptor(),
      ResponseGetTime::descriptor(),  StorageData::descriptor(),  TournamentConfig::descriptor()};

  int messages = 0;
  for (const Descriptor* sample : oneOfEachFile) {
    for (int i = 0; i < sample->file()->message_type_count(); ++i, ++messages) {
      const Descriptor* type = sample->file()->message_type(i);
      SCOPED_TRACE(type->name());
      const auto full = New(type);
      EXPECT_EQ(MessageToJson(*full), "{}");

      // If the reader dropped a member, both objects would lack it and still be equal. Only the
      // last comparison, with the sample text itself, catches that, and it also holds the writer
      // to the order in which the fields are declared.
      ReadMessageJson(SampleJson(type), *full);
      const auto decoded = New(type);
      // A failure here ends the whole test, not just this type; the trace above names the type
      // that caused it.
      ASSERT_TRUE(decoded->ParseFromString(full->SerializeAsString()));
      EXPECT_TRUE(MessageDifferencer::Equals(*full, *decoded));
      EXPECT_EQ(MessageToJson(*decoded), SampleJson(type));
    }
  }
  // Guards against a file that falls out of the list as well as a message that comes or goes, so
  // the number changes along with the schema.
  EXPECT_EQ(messages, 170);
}

// Each row is read from JSON, compared as bytes, then written back and compared as text. A changed
// field number breaks the bytes, and a changed name breaks the text.
TEST(Schema, FieldsKeepTheirNumbersAndNames) {
  const struct {
    const Descriptor* type;
    // Must be written just as MessageToJson would write it, with the same member order and 64-bit
    // numbers in quotes, because the text is compared whole.
    const char* json;
    // A tag is the field number times 8 plus the wire type, so 08 07 is field 1 holding 7. From
    // field 16 on, the tag takes two bytes: 80 01 is 128, or field 16. A negative int32 is
    // extended to 64 bits, which is why -1 fills ten bytes.
    const char* bytes;
  } cases[] = {
      {PacketHeader::descriptor(), R"({"time":"7","sequence":2})", "08 07 10 02"},
      {PacketRegister::descriptor(), R"({"header":{}})", "0A 00"},
      {PacketStart::descriptor(), R"({"positionX":{"k":1.5}})", "0A 08 0A 01 6B 15 00 00 C0 3F"},
      {PacketTransform::descriptor(), R"({"position":{"x":1.5}})", "12 05 0D 00 00 C0 3F"},
      {StorageData::descriptor(), R"({"permissionRead":-1})", "30 FF FF FF FF FF FF FF FF FF 01"},
      {RewardCollection::descriptor(), R"({"minPosition":1,"maxPosition":3,"rewards":[{"type":2,"amount":50}]})",
       "08 01 10 03 1A 04 08 02 10 32"},
      {ServerSettingData::descriptor(), R"({"forceUpdateAndroid":true})", "18 01"},
      {UserMetadata::descriptor(), R"({"gachaSpecialCounter":1,"leaderboardScore":"5"})", "80 01 01 88 01 05"},
      {UserMetadata::descriptor(), R"({"nftCollectionItems":{"a":5}})", "D2 01 05 0A 01 61 10 05"},
      {UserMetadata::descriptor(), R"({"milestoneClaimStates":[true,false,true]})", "DA 01 03 01 00 01"},
      {UserMetadata::descriptor(), R"({"tournamentPreviousExpiryTimes":{"a":"5"}})", "AA 02 05 0A 01 61 10 05"},
      {ClubMetadata::descriptor(), R"({"clubType":"InviteOnly","region":"ANTARTICA"})", "28 02 30 03"},
      {ClubMetadata::descriptor(), R"({"clubType":9})", "28 09"},
      {ClubPerkCycle::descriptor(), R"({"rewardPercentages":[10,20]})", "12 02 0A 14"},
      {GiftRequest::descriptor(), R"({"expireTimeInMs":"1000","helperIds":["a","b"]})", "10 E8 07 1A 01 61 1A 01 62"},
      {EntryEndData::descriptor(), R"({"endCode":"PROMOTED"})", "20 01"},
      {GachaConfig_Old::descriptor(), R"({"NFTGoldCoinCost":1,"briskoCoinValueToDollar":5})", "D0 01 01 F0 01 05"},
      {NewsItem_v2::descriptor(), R"({"status":true,"updateTime":"x"})", "70 01 92 01 01 78"},
      {RequestDeleteAccountFacebook::descriptor(), R"({"userId":"a","issuedAt":"3"})", "0A 01 61 18 03"},
      {RequestSetPlayerSegmentation::descriptor(), R"({"EngagementValue":4,"Customer":true})", "10 04 18 01"},
      {RequestPostPerksLeaderboard::descriptor(), R"({"score":"5","lastPerkUnlocked":true})", "10 05 30 01"},
      {InboxItem_v2::descriptor(), R"({"isClaimed":true,"localizedTitle":[{}],"updateTime":"x"})",
       "B0 01 01 C2 01 00 D2 01 01 78"},
      {PromoCodeItem::descriptor(), R"({"status":true})", "48 01"},
      {TimeLimitedEraConfigItem::descriptor(), R"({"configID":1,"enabled":true})", "08 01 50 01"},
      {RequestStartTournament::descriptor(), R"({"type":3,"startNow":true})", "08 03 20 01"},
      {TournamentDataCollection::descriptor(), R"({"HOFABTest":{"SessionName":"a"}})", "1A 03 0A 01 61"},
      {RequestUpdatePlayerIAPHistory::descriptor(), R"({"rewardClaimed":true,"price":"4"})", "20 01 2A 01 34"},
  };
  for (const auto& [type, json, bytes] : cases) {
    const auto message = New(type);
    ReadMessageJson(json, *message);
    EXPECT_EQ(Hex(message->SerializeAsString()), bytes) << json;
    EXPECT_EQ(MessageToJson(*message), json);
  }
}

// An unknown member is skipped, a 64-bit number may come without quotes, null leaves its field
// unset, and an enum may come as its number. What is written back is in the strict form again,
// with 12 as "12".
TEST(Schema, AnswersAreReadLeniently) {
  const auto metadata = MessageFromJson<UserMetadata>(
      R"({"addedLater": {"a": [1]}, "tournamentScore_": 12, "lastOnlineTime": "5", "clubId": null})");
  EXPECT_EQ(MessageToJson(metadata), R"({"lastOnlineTime":"5","tournamentScore":"12"})");
  EXPECT_EQ(MessageFromJson<ClubMetadata>(R"({"region": 1})").region(), NORTH_AMERICA);
}

// Leniency ends at text that is no complete JSON object and at values that do not fit their field.
// Each must raise MessageError itself; another exception type fails the test.
TEST(Schema, DamagedAnswersAreRefused) {
  for (const char* json :
       {"", "<html>", "[]", R"({"avatarId": 1)", R"({"avatarId": "x"})", R"({"tournamentId": {}})"}) {
    EXPECT_THROW(MessageFromJson<UserMetadata>(json), MessageError) << json;
  }
}

}  // namespace
