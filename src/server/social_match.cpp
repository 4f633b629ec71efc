/*
 * Stamps outgoing match packets with sequence numbers and turns their echoes into round-trip
 * times. MakePacketHeader notes the send time in a ring buffer, and ReceiveMatchState, called from
 * the socket's matchState event, finds it again by the echoed number. States with other op codes
 * go to the game's handler.
 */
#include "server/protocol/match.pb.h"
#include "server/social_calls.h"

namespace {

constexpr size_t kPingsKept = 64;

// Unsigned, because an echoed sequence number can be anything.
size_t SlotOf(int32_t sequence) { return static_cast<uint32_t>(sequence) % Parameter::NETWORK_BUFFER_SIZE; }

}  // namespace

int64_t SocialManager::ElapsedMilliseconds() const { return static_cast<int64_t>((Frame::RealTime() - watch) * 1000); }

gameServer::PacketHeader SocialManager::MakePacketHeader() {
  // The number rises before use, so the first header carries 1.
  networkRollingBuffer[SlotOf(++networkSequence)] = ElapsedMilliseconds();
  gameServer::PacketHeader header;
  header.set_sequence(networkSequence);
  return header;
}

void SocialManager::SendMatchState(int64_t opCode, std::string_view state) {
  // Copies the view, since the detached send may outlive the caller's buffer.
  Detach(SendMatchStateAsync(opCode, std::string(state)));
}

Task<> SocialManager::SendMatchStateAsync(int64_t opCode, std::string state) {
  if (!currentMatch || !socket) throw ConnectionError("There is no match to send to");
  api::SendMatchState call{.state = {.matchId = currentMatch->id, .opCode = opCode}};
  for (const unsigned char byte : state) call.state.state.push_back(byte);
  co_await socket->Send(call);
}

void SocialManager::ReceiveMatchState(const api::MatchState& state) {
  if (state.opCode != gameServer::OPCODE_PINGBACK_HEADER) {
    if (onMatchState) onMatchState(state);
    return;
  }
  gameServer::PacketHeader header;
  if (!header.ParseFromString(std::string(state.state.begin(), state.state.end()))) return;
  // A header stamped at 1200 ms and echoed at 1280 adds 80.
  pings.push_back(ElapsedMilliseconds() - networkRollingBuffer[SlotOf(header.sequence())]);
  if (pings.size() > kPingsKept) pings.pop_front();
}
