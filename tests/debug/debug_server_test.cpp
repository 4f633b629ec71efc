// The remote debug protocol: messages cut at each terminator, and a server that runs only the entries that the menu
// registered, once each, with values that they can take.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <fstream>
#include <optional>
#include <regex>
#include <thread>

#include "debug/debug_console.h"
#include "debug/debug_manager.h"
#include "debug/remote/debug_client.h"
#include "debug/remote/debug_client_screen.h"
#include "debug/remote/debug_message_framer.h"
#include "debug/remote/debug_server.h"
#include "debug/remote/pending_pairing.h"
#include "debug/widgets/debug_dropdown.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/log_listeners.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "platform/net/tcp_link.h"
#include "support/engine_test.h"

namespace {

struct FramingCase {
  const char* name;
  std::vector<std::string> reads;
  std::vector<std::string> messages;
};

TEST(DebugMessageFramer, CutsEveryMessageAtItsTerminatorWhateverTheReads) {
  const std::vector<FramingCase> cases{
      {"one read", {"{\"a\":1}|END|"}, {"{\"a\":1}"}},
      {"three reads, the last ends it", {"{\"a\"", ":1", "}|END|"}, {"{\"a\":1}"}},
      {"two in one read", {"one|END|two|END|"}, {"one", "two"}},
      {"the terminator itself split", {"one|EN", "D|tw", "o|END|"}, {"one", "two"}},
      {"an unfinished one waits", {"one|END|tw"}, {"one"}},
      {"outside ASCII a question mark", {"caf\xc3\xa9|END|"}, {"caf??"}},
  };
  for (const FramingCase& test : cases) {
    SCOPED_TRACE(test.name);
    DebugMessageFramer framer;
    for (const std::string& read : test.reads) framer.Append(read);
    std::vector<std::string> messages;
    while (framer.HasMessage()) messages.push_back(framer.TakeMessage());
    EXPECT_EQ(messages, test.messages);
  }
  EXPECT_EQ(DebugMessageFramer::Frame("x"), "x|END|");
}

constexpr const char* kPairingCode = "0123456789abcdef0123456789abcdef";

// A socket connected to the port on loopback, kept open so that what its connection went through can be asked; -1 when
// nothing answers.
int ConnectedSocket(uint16_t port) {
  const int made = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (::connect(made, reinterpret_cast<const sockaddr*>(&server), sizeof(server)) == 0) return made;
  ::close(made);
  return -1;
}

// The segments of a connection that went again, its opening among them: one that a full queue of the server's turned
// away at first gets in only when its client knocks again, a second later.
uint32_t RetransmissionsOf(int socket) {
  tcp_info info{};
  socklen_t length = sizeof(info);
  if (::getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &length) != 0) return 0;
  return info.tcpi_total_retrans;
}

// A client on this machine, which gives the code first unless it is a stranger's. It reads on a thread of its own,
// as the desktop client does, so that the test's thread can step the game's frames meanwhile.
class Client {
 public:
  explicit Client(uint16_t port, std::optional<std::string> code = kPairingCode) : socket(ConnectedSocket(port)) {
    if (socket < 0) return;
    connection = std::make_unique<TcpConnection>(socket);
    if (code) SendRaw(DebugMessageFramer::Frame(ToJson(DebugPairing{*code})));
    reader = std::thread([this] { Read(); });
  }
  ~Client() {
    if (connection) connection->Close();
    if (reader.joinable()) reader.join();
  }
  bool Connected() const { return static_cast<bool>(connection); }
  uint32_t Retransmissions() const { return RetransmissionsOf(socket); }
  // Whether the server has closed the connection, and every byte that came before it did.
  bool Closed() const { return closed; }
  std::string Received() {
    const std::lock_guard lock(mutex);
    return received;
  }
  void Send(const DebugCommand& command) { connection->WriteAll(DebugMessageFramer::Frame(ToJson(command))); }
  void SendRaw(const std::string& bytes) { connection->WriteAll(bytes); }
  // The next message of the kind, skipping others, stepping the game while none has come.
  DebugUIDataWrapper Next(DebugUIDataWrapperType type, const std::function<void()>& step) {
    for (int tries = 0; tries < 2000; ++tries) {
      {
        const std::lock_guard lock(mutex);
        while (framer.HasMessage()) {
          auto message = FromJson<DebugUIDataWrapper>(framer.TakeMessage());
          if (message && message->type == type) return *message;
        }
      }
      step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    throw std::runtime_error("no such message came");
  }

 private:
  void Read() {
    for (std::string bytes; !(bytes = connection->ReadSome(DebugServer::kReadBytes)).empty();) {
      const std::lock_guard lock(mutex);
      received += bytes;
      framer.Append(bytes);
    }
    closed = true;
  }

  int socket = -1;
  std::unique_ptr<TcpConnection> connection;
  std::thread reader;
  std::mutex mutex;
  DebugMessageFramer framer;
  std::string received;
  std::atomic<bool> closed{false};
};

class DebugServerTest : public EngineTest {
 protected:
  DebugServerTest() {
    menu.Init([](const std::string& path) { std::ofstream(path) << "every line of the log"; });
    console.Init(menu.Panel());
    menu.AddButton("Add Gems", "DEBUGAddGems", [this] { ++presses; }, "CHEAT");
    menu.AddSlider("Delta", "Delta1Test", [this](float value) { sliderValues.push_back(value); }, -50, 50, 0, "MISC");
    menu.AddDropdown(
        "Reason", "DEBUGReason", [this](int index) { choices.push_back(index); }, {"a", "b", "c"}, 0, "MISC");
    menu.AddInput(
        "Amount", "DEBUGAmountInput", [this](const std::string& text) { typed = text; }, "DEBUGAmount",
        [this] { return typed; }, DebugInputType::IntegerNumber, "MISC", false);
    menu.GenerateDebugUIData();
    menu.FinishInitialize(&console, nullptr, false);
    sliderValues.clear();
    server = menu.Server();
    server->Init(&menu, &console, "127.0.0.1", kPairingCode, 0);
  }
  ~DebugServerTest() override { server->Shutdown(); }

  void Step() {
    menu.DoUpdate();
    StepFrames();
  }
  DebugUIInitData Connect(Client& client) {
    EXPECT_TRUE(client.Connected());
    return *FromJson<DebugUIInitData>(client.Next(DebugUIDataWrapperType::UI, [] {}).data);
  }
  bool StepUntilTrue(const std::function<bool()>& done) {
    for (int i = 0; i < 300 && !done(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }

  DebugConsole console;
  DebugManager menu;
  DebugServer* server = nullptr;
  int presses = 0;
  std::vector<float> sliderValues;
  std::vector<int> choices;
  std::string typed;
};

TEST_F(DebugServerTest, AClientGetsTheWholeMenuThenRunsARegisteredButtonOnce) {
  Log::Warning("before the client came");
  Client client(server->Port());
  const DebugUIInitData init = Connect(client);
  ASSERT_EQ(init.debugTabs.size(), 2u);
  EXPECT_EQ(init.debugTabs[0].tabName, "CHEAT");
  EXPECT_EQ(init.debugTabs[0].debugItems[0].itemVal, "DEBUGAddGems");
  EXPECT_TRUE(
      std::ranges::any_of(init.logs, [](const auto& log) { return log.logMessage == "before the client came"; }));

  client.Send({.type = DebugCommandType::Button, .data = "DEBUGAddGems"});
  client.Send({.type = DebugCommandType::Button, .data = "DEBUGNoSuchCommand"});
  client.Send({.type = DebugCommandType::Slider, .data = "DEBUGAddGems", .data2 = "0.5"});  // Not a slider.
  ASSERT_TRUE(StepUntilTrue([&] { return presses > 0; }));
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(presses, 1);
}

// Two commands in one read both run, in order: neither replaces the other.
TEST_F(DebugServerTest, CommandsThatArriveTogetherAllRunInOrder) {
  Client client(server->Port());
  Connect(client);
  const auto command = [](const DebugCommand& made) { return DebugMessageFramer::Frame(ToJson(made)); };
  client.SendRaw(command({.type = DebugCommandType::Input,
                          .parseType = DebugUIDataParseType::Integer,
                          .data = "DEBUGAmountInput",
                          .data2 = "12"}) +
                 command({.type = DebugCommandType::Button, .data = "DEBUGAddGems"}) +
                 command({.type = DebugCommandType::Button, .data = "DEBUGAddGems"}));
  ASSERT_TRUE(StepUntilTrue([&] { return presses == 2; }));
  EXPECT_EQ(typed, "12");
}

TEST_F(DebugServerTest, ASliderMovesThroughItsControlAndIsEchoedOnce) {
  Client client(server->Port());
  Connect(client);
  client.Send({.type = DebugCommandType::Slider,
               .parseType = DebugUIDataParseType::Float,
               .data = "Delta1Test",
               .data2 = "0.75"});
  const auto echo =
      FromJson<DebugSliderValChange>(client.Next(DebugUIDataWrapperType::SliderValChange, [this] { Step(); }).data);
  EXPECT_EQ(sliderValues, std::vector<float>{25});
  EXPECT_EQ(echo->sliderValue, 0.75f);
  EXPECT_EQ(echo->sliderMaxValue, 50);
  client.Send({.type = DebugCommandType::Slider, .data = "Delta1Test", .data2 = "0.75"});
  client.Send({.type = DebugCommandType::Slider, .data = "Delta1Test", .data2 = "not a number"});
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_EQ(sliderValues.size(), 1u);
}

// An index that a peer makes up, past either end, is refused; a real one runs the callback once, whether or not it
// changes the choice. The dropdown stands at its middle option, so that an index let through below its first or past
// its last would move it, and a press sent after the indices shows when all of them have been handled.
TEST_F(DebugServerTest, ADropdownTakesOnlyItsOwnIndicesAndRunsItsCallbackOnce) {
  Client client(server->Port());
  Connect(client);
  client.Send({.type = DebugCommandType::Dropdown, .data = "DEBUGReason", .data2 = "1"});
  const auto echo =
      FromJson<DebugDropdownValChange>(client.Next(DebugUIDataWrapperType::DropdownValChange, [this] { Step(); }).data);
  EXPECT_EQ(echo->dropdownValue, 1);
  ASSERT_EQ(choices, std::vector<int>{1});
  for (const char* index : {"3", "-1", "7", "-2", "x"}) {
    SCOPED_TRACE(index);
    const int before = presses;
    client.Send({.type = DebugCommandType::Dropdown, .data = "DEBUGReason", .data2 = index});
    client.Send({.type = DebugCommandType::Button, .data = "DEBUGAddGems"});
    ASSERT_TRUE(StepUntilTrue([&] { return presses == before + 1; }));
    EXPECT_EQ(choices, std::vector<int>{1});
  }
  client.Send({.type = DebugCommandType::Dropdown, .data = "DEBUGReason", .data2 = "1"});
  ASSERT_TRUE(StepUntilTrue([&] { return choices.size() == 2; }));
  EXPECT_EQ(choices, (std::vector<int>{1, 1}));
}

TEST_F(DebugServerTest, TheLogDownloadsWholeAndNewLinesStream) {
  Client client(server->Port());
  Connect(client);
  client.Send({.type = DebugCommandType::DownloadLog});
  EXPECT_EQ(client.Next(DebugUIDataWrapperType::FullLog, [this] { Step(); }).data, "every line of the log");
  Log::Warning("said while connected");
  const auto entry = FromJson<DebugLogEntry>(client.Next(DebugUIDataWrapperType::Log, [this] { Step(); }).data);
  EXPECT_EQ(entry->logMessage, "said while connected");
  EXPECT_EQ(entry->type, DebugLogEntry::kWarning);
}

// Once a client has gone, the next one gets a fresh menu; quitting with a client connected ends at once.
TEST_F(DebugServerTest, ClientsComeOneAfterAnotherAndShutdownEndsAConnection) {
  {
    Client first(server->Port());
    Connect(first);
  }
  ASSERT_TRUE(StepUntilTrue([&] { return !server->CanSend(); }));
  Client second(server->Port());
  EXPECT_EQ(Connect(second).debugTabs.size(), 2u);
  server->Shutdown();
  EXPECT_FALSE(server->IsListening());
}

// Each refusal to listen is told in the log, naming the address, so that a developer sees why no client can pair.
TEST(DebugServerAddress, AnAddressThatIsNotThisMachinesOrNoPairingCodeListensNowhereAndSaysSo) {
  std::vector<std::string> warnings;
  Log::SetHook([&](Log::Level level, std::string_view message) {
    if (level == Log::Level::Warning) warnings.emplace_back(message);
  });
  const std::shared_ptr<void> unhook(nullptr, [](void*) { Log::SetHook({}); });
  const struct {
    std::string address;
    std::string code;
    const char* said;
  } cases[] = {
      {"203.0.113.9", kPairingCode, "cannot listen on 203.0.113.9"},
      {"NO INTERNET", kPairingCode, "cannot listen on NO INTERNET"},
      {"127.0.0.1", "", "will not listen on 127.0.0.1:0 without a pairing code"},
      {"0.0.0.0", "", "will not listen on 0.0.0.0:0 without a pairing code"},
  };
  for (const auto& [address, code, said] : cases) {
    SCOPED_TRACE(address + " with the code '" + code + "'");
    warnings.clear();
    DebugServer server;
    server.Init(nullptr, nullptr, address, code, 0);
    EXPECT_TRUE(server.IsInitialized());
    EXPECT_FALSE(server.IsListening());
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr(said)));
  }
}

// A stranger, on loopback or on every address, is sent nothing and runs nothing, whatever it sends first; the
// developer's client, which gives the code, is served after them as before.
TEST_F(DebugServerTest, AClientWithoutThePairingCodeGetsNothingAndChangesNothing) {
  const std::string press = DebugMessageFramer::Frame(ToJson(DebugCommand{.data = "DEBUGAddGems"}));
  const auto pairing = [](const std::string& code) { return DebugMessageFramer::Frame(ToJson(DebugPairing{code})); };
  const std::vector<std::pair<const char*, std::string>> strangers{
      {"a command at once", press},
      {"a command as the issue's peer wrote it", R"({"type":"Button","data":"DEBUGAddGems"}|END|)" + press},
      {"a wrong code", pairing("fedcba9876543210fedcba9876543210") + press},
      {"the code's first half", pairing(std::string(kPairingCode).substr(0, 16)) + press},
      {"an empty code", pairing("") + press},
      {"no terminator within the pairing's bound", std::string(DebugServer::kMaxPairingBytes, 'x')},
  };
  DebugServer everywhere;
  everywhere.Init(&menu, &console, "0.0.0.0", kPairingCode, 0);
  ASSERT_TRUE(everywhere.IsListening());
  for (DebugServer* listening : {server, &everywhere})
    for (const auto& [name, bytes] : strangers) {
      SCOPED_TRACE(name);
      Client stranger(listening->Port(), std::nullopt);
      ASSERT_TRUE(stranger.Connected());
      stranger.SendRaw(bytes);
      ASSERT_TRUE(StepUntilTrue([&] { return stranger.Closed(); })) << "the stranger is let go";
      for (int i = 0; i < 5; ++i) Step();
      EXPECT_EQ(stranger.Received(), "");
      EXPECT_EQ(presses, 0);
      EXPECT_FALSE(listening->CanSend());
    }
  everywhere.Shutdown();

  Client developer(server->Port());
  EXPECT_EQ(Connect(developer).debugTabs.size(), 2u);
  developer.Send({.type = DebugCommandType::Button, .data = "DEBUGAddGems"});
  ASSERT_TRUE(StepUntilTrue([&] { return presses == 1; }));
}

// A stranger that connects and sends nothing cannot keep the one place for clients: quitting ends its wait at once.
TEST_F(DebugServerTest, QuittingEndsTheWaitOfAClientThatHasNotPaired) {
  Client silent(server->Port(), std::nullopt);
  ASSERT_TRUE(silent.Connected());
  const auto start = std::chrono::steady_clock::now();
  server->Shutdown();
  EXPECT_LT(std::chrono::steady_clock::now() - start, DebugServer::kPairingTimeout / 2);
  EXPECT_EQ(silent.Received(), "");
}

// Strangers on this machine who knock again and again cost the log one line a second at most, whatever their number,
// and every one of them is still counted in it.
TEST_F(DebugServerTest, AFloodOfStrangersCostsTheLogAtMostALineASecond) {
  constexpr int kStrangers = 300;
  std::atomic<int> lines{0}, told{0};
  const int listener = Log::AddListener([&](Log::Level, std::string_view message) {
    static const std::regex refusal("The debug server turned away (a client|([0-9]+) clients) .*");
    std::match_results<std::string_view::const_iterator> found;
    if (!std::regex_match(message.begin(), message.end(), found, refusal)) return;
    ++lines;
    told += found[2].matched ? std::stoi(found[2].str()) : 1;
  });
  const std::string wrongCode = DebugMessageFramer::Frame(ToJson(DebugPairing{"fedcba9876543210fedcba9876543210"}));
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kStrangers; ++i) {
    Client stranger(server->Port(), std::nullopt);
    ASSERT_TRUE(stranger.Connected());
    stranger.SendRaw(wrongCode);
    for (int tries = 0; tries < 10'000 && !stranger.Closed(); ++tries)
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    ASSERT_TRUE(stranger.Closed());
  }
  // The flood's length only widens the bound, so a slow machine passes as a quick one does.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
  EXPECT_LE(lines, seconds / DebugServer::kRefusalLogInterval + 1);
  server->Shutdown();
  Log::RemoveListener(listener);
  EXPECT_EQ(told, kStrangers);
}

// A stranger who knocks and is gone at once, as a flood's do, before its connection is taken, is still named by its
// address, which the system no longer gives for a connection that was reset.
TEST(TcpListener, AConnectionResetBeforeItIsTakenKeepsItsPeersAddress) {
  const auto listener = TcpListener::Listen("127.0.0.1", 0);
  ASSERT_TRUE(listener);
  const int socket = ConnectedSocket(listener->Port());
  ASSERT_GE(socket, 0);
  ASSERT_EQ(::write(socket, "x", 1), 1);
  const linger resetOnClose{.l_onoff = 1, .l_linger = 0};
  ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &resetOnClose, sizeof(resetOnClose));
  ::close(socket);
  const auto taken = listener->Accept();
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->PeerAddress(), "127.0.0.1");
}

// Whether a client's whole pairing message has come counts what its own thread has read with what still waits in the
// socket, so that the listener, making room for a newcomer, never lets go a client whose code came and was read.
TEST(PendingPairing, TheWholeMessageHasComeWhetherItsOwnThreadHasReadItOrNot) {
  const std::string pairing = DebugMessageFramer::Frame(ToJson(DebugPairing{kPairingCode}));
  const size_t half = pairing.size() / 2;
  const std::string tooMuch(PendingPairing::kMostBytes, 'x');
  const struct {
    const char* name;
    std::string read, waiting;
    bool whole;
  } cases[] = {
      {"read whole by its thread", pairing, "", true},
      {"waiting whole, nothing read", "", pairing, true},
      {"half read, the rest waiting", pairing.substr(0, half), pairing.substr(half), true},
      {"the terminator split between the two", pairing.substr(0, pairing.size() - 2),
       pairing.substr(pairing.size() - 2), true},
      {"more than a pairing takes, read", tooMuch, "", true},
      {"half read, nothing more", pairing.substr(0, half), "", false},
      {"a beginning read, more waiting", pairing.substr(0, 4), pairing.substr(4, 8), false},
  };
  const auto listener = TcpListener::Listen("127.0.0.1", 0);
  ASSERT_TRUE(listener);
  for (const auto& [name, read, waiting, whole] : cases) {
    SCOPED_TRACE(name);
    const int socket = ConnectedSocket(listener->Port());
    ASSERT_GE(socket, 0);
    TcpConnection client(socket);
    // A byte first, so that the listener hands the connection over at once.
    const std::string all = read + waiting;
    ASSERT_TRUE(client.WriteAll(all.substr(0, 1)));
    const std::shared_ptr<TcpConnection> link = listener->Accept();
    ASSERT_TRUE(link);
    PendingPairing pending(link);
    if (!read.empty()) ASSERT_TRUE(client.WriteAll(read.substr(1)));
    while (pending.Heard().size() < read.size()) ASSERT_TRUE(pending.Hear(std::chrono::seconds(5)));
    ASSERT_EQ(pending.Heard(), read);
    ASSERT_TRUE(client.WriteAll(all.substr(std::max<size_t>(read.size(), 1))));
    for (int tries = 0; tries < 5000 && link->Peek(PendingPairing::kMostBytes).size() < waiting.size(); ++tries)
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    EXPECT_EQ(pending.HasSaidItAll(), whole);
  }
}

// Strangers on this machine who connect and hold their connections, more of them than may wait at once, neither delay
// the developer's client nor keep it out; and a client that pairs later, as when the developer starts the desk's tool
// again, takes the place of the one before. Each stranger sends a byte that is no pairing, so that the listener takes
// its connection at once rather than holding it back until it speaks: every newcomer beyond the eighth lets the one
// that has waited longest go, and the eight that came last still wait.
TEST_F(DebugServerTest, SilentStrangersNeitherDelayNorKeepOutTheDevelopersClient) {
  // All at once, each from a thread of its own.
  std::vector<std::optional<Client>> strangers(DebugServer::kMostUnpaired * 2 + 1);
  {
    std::vector<std::jthread> knocking;
    for (std::optional<Client>& stranger : strangers)
      knocking.emplace_back([&stranger, port = server->Port()] {
        stranger.emplace(port, std::nullopt);
        if (stranger->Connected()) stranger->SendRaw("{");
      });
  }
  for (const auto& stranger : strangers) ASSERT_TRUE(stranger->Connected());
  Client developer(server->Port());
  EXPECT_EQ(Connect(developer).debugTabs.size(), 2u);
  // Nobody's connection was turned away by a full queue and let in only at its next knock, a second later.
  EXPECT_EQ(developer.Retransmissions(), 0u);
  for (const auto& stranger : strangers) EXPECT_EQ(stranger->Retransmissions(), 0u);
  // The developer is served while the strangers it did not make room for still wait: none waited out its pairing
  // time first, however slow the machine.
  const auto closed = [&] { return std::ranges::count_if(strangers, [](const auto& one) { return one->Closed(); }); };
  const auto letGo = static_cast<std::ptrdiff_t>(strangers.size() - DebugServer::kMostUnpaired);
  ASSERT_TRUE(StepUntilTrue([&] { return closed() >= letGo; }));
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_EQ(closed(), letGo);
  developer.Send({.type = DebugCommandType::Button, .data = "DEBUGAddGems"});
  ASSERT_TRUE(StepUntilTrue([&] { return presses == 1; }));

  Client again(server->Port());
  EXPECT_EQ(Connect(again).debugTabs.size(), 2u);
  ASSERT_TRUE(StepUntilTrue([&] { return developer.Closed(); }));
  again.Send({.type = DebugCommandType::Button, .data = "DEBUGAddGems"});
  ASSERT_TRUE(StepUntilTrue([&] { return presses == 2; }));
  EXPECT_TRUE(server->CanSend());
  for (auto& stranger : strangers) EXPECT_EQ(stranger->Received(), "");
}

// A client whose pairing message comes in pieces, as over a slow link, keeps its place while seven strangers connect
// after it and begin messages of their own: eight wait side by side, and only a ninth would let it go first, as the one
// that has waited longest. A client already served is none of the eight, however many sockets are open.
class DebugServerPiecesTest : public DebugServerTest, public testing::WithParamInterface<bool> {};

TEST_P(DebugServerPiecesTest, AClientWhoseCodeComesInPiecesKeepsItsPlaceAmongStrangersWhoComeAfterIt) {
  const bool anotherServed = GetParam();
  std::optional<Client> served;
  if (anotherServed) {
    served.emplace(server->Port());
    ASSERT_EQ(Connect(*served).debugTabs.size(), 2u);
  }
  constexpr int kStrangers = 7;
  const std::string pairing = DebugMessageFramer::Frame(ToJson(DebugPairing{kPairingCode}));
  Client developer(server->Port(), std::nullopt);
  developer.SendRaw(pairing.substr(0, pairing.size() / 2));
  std::deque<Client> strangers;
  for (int i = 0; i < kStrangers; ++i) {
    ASSERT_TRUE(strangers.emplace_back(server->Port(), std::nullopt).Connected());
    strangers.back().SendRaw(R"({"pairingCode":"fe)");
  }
  // Connections are taken in the order their first bytes came, so once a wrong code is turned away, the strangers
  // before it have all been taken to wait.
  Client wrong(server->Port(), "fedcba9876543210fedcba9876543210");
  ASSERT_TRUE(StepUntilTrue([&] { return wrong.Closed(); }));
  if (served) EXPECT_FALSE(served->Closed()) << "the client served is served still";
  developer.SendRaw(pairing.substr(pairing.size() / 2));
  EXPECT_EQ(Connect(developer).debugTabs.size(), 2u);
  for (Client& stranger : strangers) {
    EXPECT_FALSE(stranger.Closed());
    EXPECT_EQ(stranger.Received(), "");
  }
  // The client that pairs takes the place of the one served before.
  if (served) EXPECT_TRUE(StepUntilTrue([&] { return served->Closed(); }));
}

INSTANTIATE_TEST_SUITE_P(AloneOrBesideAClientServed, DebugServerPiecesTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "BesideAClientServed" : "Alone";
                         });

// Strangers on this machine who knock again the moment they are let go, each in its own way: one says nothing, one
// begins a message and holds it, one gives a wrong code. They go on until told to stop, or until each has connected
// so many times.
class ReconnectingStrangers {
 public:
  static constexpr int kMostConnectionsEach = 20'000;

  ReconnectingStrangers(uint16_t port, int count) : links(static_cast<size_t>(count)) {
    for (int i = 0; i < count; ++i) threads.emplace_back([this, port, i] { Knock(port, i); });
  }
  ~ReconnectingStrangers() { Stop(); }
  void Stop() {
    stopping = true;
    {
      const std::lock_guard lock(mutex);
      for (const auto& link : links)
        if (link) link->Close();
    }
    for (std::thread& thread : threads)
      if (thread.joinable()) thread.join();
  }
  // Every connection that a stranger made.
  int Connections() const { return connections; }
  // Whatever the server sent any of them.
  size_t BytesReceived() const { return received; }
  uint32_t Retransmissions() const { return retransmissions; }

 private:
  void Knock(uint16_t port, int index) {
    const std::string says[] = {"", R"({"pairingCode":"01)",
                                DebugMessageFramer::Frame(ToJson(DebugPairing{"fedcba9876543210fedcba9876543210"}))};
    for (int i = 0; i < kMostConnectionsEach && !stopping; ++i) {
      const int socket = ConnectedSocket(port);
      if (socket < 0) continue;
      const auto link = std::make_shared<TcpConnection>(socket);
      {
        const std::lock_guard lock(mutex);
        links[static_cast<size_t>(index)] = link;
      }
      if (stopping) break;
      ++connections;
      link->WriteAll(says[index % std::size(says)]);
      for (std::string bytes; !(bytes = link->ReadSome(DebugServer::kReadBytes)).empty();) received += bytes.size();
      retransmissions += RetransmissionsOf(socket);
    }
  }

  std::mutex mutex;
  std::vector<std::shared_ptr<TcpConnection>> links;
  std::vector<std::thread> threads;
  std::atomic<bool> stopping{false};
  std::atomic<int> connections{0};
  std::atomic<size_t> received{0};
  std::atomic<uint32_t> retransmissions{0};
};

// The developer's client gives its code as it connects, so it pairs on every try, however many strangers connect,
// hold or come back around it, and while it pairs.
TEST_F(DebugServerTest, TheDevelopersClientPairsOnEveryTryAmongStrangersWhoComeBackAtOnce) {
  constexpr int kStrangers = 100;
  constexpr int kTries = 25;
  ReconnectingStrangers strangers(server->Port(), kStrangers);
  for (int i = 0; i < 1000 && strangers.Connections() < kStrangers * 2; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  int paired = 0;
  int connectionsDuringTries = 0;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const int before = strangers.Connections();
    DebugClient developer;
    ASSERT_TRUE(developer.Connect("127.0.0.1", server->Port(), kPairingCode));
    for (int i = 0; i < 5000 && developer.IsConnected() && !developer.UiReady(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      developer.Update();
    }
    paired += developer.UiReady();
    developer.Disconnect();
    connectionsDuringTries += strangers.Connections() - before;
  }
  strangers.Stop();
  EXPECT_EQ(paired, kTries);
  EXPECT_GT(connectionsDuringTries, kTries * 8) << "strangers came and went while the developer paired";
  EXPECT_EQ(strangers.BytesReceived(), 0u);
  EXPECT_EQ(strangers.Retransmissions(), 0u) << "none was turned away by a full queue and knocked again";
}

// The client's side: a menu read from the game's message, values that name nothing or lie past the last inspector
// left alone, and the text viewer's indenting.
std::string Wrapped(DebugUIDataWrapperType type, const std::string& data) {
  return ToJson(DebugUIDataWrapper{type, data});
}

// The desk's screen of the same menu: the game's tabs in its order, a slider's move and a press that each run once, a
// search that marks the tabs, the game's own change echoed without a command back, the log saved to a file and a JSON
// value shown indented.
TEST_F(DebugServerTest, TheDeskScreenShowsTheMenuAndSendsWhatTheDeveloperUses) {
  const Ref<SceneObject> desk = SceneObject::Create("Desk");
  const Ref<DebugClientScreen> screen = desk->AddComponent<DebugClientScreen>();
  screen->logFolder = tempFolder;
  screen->Build("127.0.0.1", server->Port(), kPairingCode);
  ASSERT_TRUE(screen->Connect());
  ASSERT_TRUE(StepUntilTrue([&] { return screen->IsBuilt(); }));
  EXPECT_EQ(screen->CurrentTab(), "CHEAT");
  desk->FindDescendant("Slider_Delta")->GetComponentInChildren<Slider>()->SetValue(0.75f);
  ASSERT_TRUE(StepUntilTrue([&] { return !sliderValues.empty(); }));
  EXPECT_EQ(sliderValues, std::vector<float>{25}) << "three quarters of -50 to 50";

  desk->FindDescendant("Button_Add Gems")->GetComponent<Button>()->onClick();
  ASSERT_TRUE(StepUntilTrue([&] { return presses == 1; }));

  screen->FilterContent("GEM");
  EXPECT_EQ(screen->TabColours().at("CHEAT"), (Color{1, 0.92156863f, 0.015686275f, 1}));
  EXPECT_EQ(screen->TabColours().at("MISC"), (Color{0, 0, 0, 1}));
  screen->OpenTab("MISC");
  EXPECT_TRUE(screen->ShownEntries().empty());
  screen->FilterContent("");
  EXPECT_EQ(screen->ShownEntries().size(), 4u) << "the slider, the dropdown, the input and its inspector";

  ASSERT_TRUE(menu.SetLocalDropdownValue("DEBUGReason", 2));
  const Ref<DebugDropdown> dropdown = desk->FindDescendant("Dropdown_Reason")->GetComponentInChildren<DebugDropdown>();
  ASSERT_TRUE(StepUntilTrue([&] { return dropdown->Value() == 2; }));
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_EQ(choices, std::vector<int>{2}) << "the echo sends nothing back";

  screen->DownloadLog();
  ASSERT_TRUE(StepUntilTrue([&] { return !screen->LastSavedLog().empty(); }));
  EXPECT_EQ(screen->LastSavedLog().parent_path(), tempFolder);
  EXPECT_TRUE(screen->LastSavedLog().filename().string().starts_with("log_"));
  std::ifstream saved(screen->LastSavedLog());
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), "every line of the log");

  typed = R"({"a":1})";
  ASSERT_TRUE(StepUntilTrue([&] { return screen->Client().Inspectors().at(0).value == typed; }));
  StepFrames();
  screen->ViewInspector(0);
  const Ref<SceneObject> viewer = desk->FindDescendant("TextViewerPopup");
  ASSERT_TRUE(viewer->ActiveSelf());
  const auto texts = viewer->GetComponentsInChildren<Text>();
  EXPECT_TRUE(
      std::ranges::any_of(texts, [](const Ref<Text>& text) { return text->GetText() == "{\n    \"a\": 1\n}"; }));
  Destroy(desk);
}

TEST(DebugClientMenu, KeepsWhatTheGameSendsAndIgnoresWhatNamesNothing) {
  DebugClient client;
  DebugUIInitData init;
  init.debugTabs.push_back(
      {"MISC",
       {{DebugCommandType::Slider, "Delta", ToJson(DebugUISliderData{"Delta1Test", 0, 90, 45})},
        {DebugCommandType::Dropdown, "Reason", ToJson(DebugUIDropdownData{"DEBUGReason", {"a", "b"}, 5})},
        {DebugCommandType::Label, "Zoq Log", "DEBUGIsZoqLogDisabled"}}});
  client.HandleMessage("not json");
  EXPECT_FALSE(client.UiReady());
  client.HandleMessage(Wrapped(DebugUIDataWrapperType::UI, ToJson(init)));
  ASSERT_TRUE(client.UiReady());
  EXPECT_EQ(client.Sliders().at("Delta1Test").position, 0.5f);
  EXPECT_EQ(client.Dropdowns().at("DEBUGReason").index, 1);

  DebugInspectorData values;
  values.inspectorList = {{"Zoq Log", "True"}, {"Past the last", "x"}};
  client.HandleMessage(Wrapped(DebugUIDataWrapperType::Inspector, ToJson(values)));
  ASSERT_EQ(client.Inspectors().size(), 1u);
  EXPECT_EQ(client.Inspectors()[0].value, "True");

  client.HandleMessage(
      Wrapped(DebugUIDataWrapperType::SliderValChange, ToJson(DebugSliderValChange{"Delta1Test", 0.25f, 100})));
  client.HandleMessage(Wrapped(DebugUIDataWrapperType::SliderValChange, ToJson(DebugSliderValChange{"Nothing", 1, 1})));
  client.HandleMessage(
      Wrapped(DebugUIDataWrapperType::DropdownValChange, ToJson(DebugDropdownValChange{"DEBUGReason", 9})));
  EXPECT_EQ(client.Sliders().at("Delta1Test").position, 0.25f);
  EXPECT_EQ(client.Dropdowns().at("DEBUGReason").index, 1);
  EXPECT_EQ(client.FilterContent("ZOQ").at("MISC"), std::vector<std::string>{"Zoq Log"});
}

// The corner of the desk's bar tells the last message in words, with no escapes of the protocol left in it.
TEST(DebugClientViewer, TellsTheLastMessageAsTheMenusOwnText) {
  DebugUIInitData init;
  init.debugTabs.push_back({"CHEAT", {{DebugCommandType::Button, "Add \"Gems\"", "DEBUGAddGems"}}});
  init.logs.push_back({});
  DebugInspectorData values;
  values.inspectorList = {{"Gems Value", "10"}, {"Name", "\"Ann\""}};
  const std::vector<std::pair<std::string, std::string>> cases{
      {Wrapped(DebugUIDataWrapperType::UI, ToJson(init)), "UI: the menu, 1 tabs of 1 entries, and 1 log lines"},
      {Wrapped(DebugUIDataWrapperType::Inspector, ToJson(values)), "Inspector: Gems Value = 10, Name = \"Ann\""},
      {Wrapped(DebugUIDataWrapperType::FullLog, "a\nb"), "FullLog: the whole log, 3 bytes"},
      {Wrapped(DebugUIDataWrapperType::SliderValChange, ToJson(DebugSliderValChange{"Delta", 0.25f, 100})),
       "SliderValChange: Delta at 25.00"},
      {"not json", "not json"},
  };
  for (const auto& [message, shown] : cases) {
    EXPECT_EQ(DebugClient::ReadableMessage(message), shown);
    EXPECT_EQ(DebugClient::ReadableMessage(message).find('\\'), std::string::npos);
  }
}

TEST(DebugClientViewer, IndentsJsonAndLeavesAPlainWordAlone) {
  EXPECT_EQ(DebugClient::ViewerText(R"({"a":[1,2]})"), "{\n    \"a\": [\n        1,\n        2\n    ]\n}");
  EXPECT_EQ(DebugClient::ViewerText("word"), "word");
  // A quote after two backslashes ends the string; after one it does not.
  EXPECT_EQ(DebugClient::FormatJson(R"({"a\\":1})"), "{\n    \"a\\\\\": 1\n}");
  EXPECT_EQ(DebugClient::FormatJson(R"({"a\",":1})"), "{\n    \"a\\\",\": 1\n}");
}

}  // namespace
