#include "platform/web/web_request.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "platform/platform.h"
#include "platform/web/curl_library.h"
#include "platform/web/network.h"
#include "support/engine_test.h"
#include "support/full_disk.h"

namespace {

// Answers one request on the loopback with exactly these bytes, and hangs up.
class OneAnswerServer {
 public:
  explicit OneAnswerServer(std::string answer) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener_, 1);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    url = fmt::format("http://127.0.0.1:{}/bundle?key=secret", ntohs(address.sin_port));
    thread_ = std::jthread([this, answer] {
      const int client = accept(listener_, nullptr, nullptr);
      char request[4096];
      if (recv(client, request, sizeof request, 0) > 0) send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
      close(client);
    });
  }
  ~OneAnswerServer() {
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
  }

  std::string url;

 private:
  const int listener_ = socket(AF_INET, SOCK_STREAM, 0);
  std::jthread thread_;
};

class WebRequests : public EngineTest {
 protected:
  WebResponse Download(std::string answer) {
    const OneAnswerServer server(std::move(answer));
    return AnswerOf(Web::Send({.url = server.url, .downloadTo = file, .onProgress = [this](int64_t received, int64_t) {
                                 progress = received;
                               }}));
  }
  // A request to a server on the loopback is answered as soon as its thread and the network library's get to it, which
  // on a busy machine can take longer than the frames that a task of the game's own is given: it is waited for whole.
  static WebResponse AnswerOf(const Task<WebResponse>& task) {
    while (!task.IsDone()) StepFrames();
    return task.Result();
  }
  std::string Downloaded() const {
    std::string text;
    std::ifstream(file) >> text;
    return text;
  }

  const std::filesystem::path file = tempFolder / "bundles/map";
  const std::string embedded = Platform::ServerUrl() + "/map";
  int64_t progress = 0;
};

TEST_F(WebRequests, OnlyAWholeSuccessfulAnswerReplacesTheFile) {
  EXPECT_TRUE(Download("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nwhole").Ok());
  EXPECT_EQ(progress, 5);

  const WebResponse cut = Download("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nhalf");
  EXPECT_EQ(cut.result, WebResult::ConnectionError);
  EXPECT_THAT(cut.error, testing::Not(testing::HasSubstr("secret")));
  EXPECT_EQ(Download("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone").status, 404);

  EXPECT_EQ(Downloaded(), "whole");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

// A download that comes whole and finds no room to be kept is told apart from one that cannot be kept for another
// fault, as a folder standing in the file's place, so that the player can be told to free room rather than to check
// the connection; neither leaves a part of itself, nor touches the file in its place.
TEST_F(WebRequests, AnAnswerWithNoRoomToBeKeptIsToldApartFromOtherFaultsOfTheFile) {
  const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nwhole";
  ASSERT_TRUE(Download(answer).Ok());
  const std::filesystem::path folder = file.parent_path() / "folder";
  std::filesystem::create_directory(folder);
  Web::SetResponder([](const WebRequest& request) {
    return request.url.ends_with("/local") ? std::optional(WebResponse{.status = 200, .body = "local"}) : std::nullopt;
  });
  using Fetch = std::function<WebResult(const std::filesystem::path&)>;
  const Fetch fromTheNetwork = [&](const std::filesystem::path& to) {
    const OneAnswerServer server(answer);
    return AnswerOf(Web::Send({.url = server.url, .downloadTo = to})).result;
  };
  const Fetch fromTheResponder = [](const std::filesystem::path& to) {
    return Await(Web::Send({.url = Platform::ServerUrl() + "/local", .downloadTo = to})).result;
  };
  for (const auto& [name, fetch] : {std::pair{"the network", fromTheNetwork}, {"the responder", fromTheResponder}}) {
    SCOPED_TRACE(name);
    {
      const FullDisk full;
      EXPECT_EQ(fetch(file), WebResult::NoRoom);
    }
    EXPECT_EQ(fetch(folder), WebResult::FileError);
    EXPECT_EQ(Downloaded(), "whole");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 2);
  }
}

TEST_F(WebRequests, TheResponderAnswersOnALaterFrameUnlessCancelledOrOffline) {
  EXPECT_EQ(Await(Web::Get(embedded)).result, WebResult::ConnectionError);
  Web::SetResponder([](const WebRequest&) { return WebResponse{.status = 200, .body = "local"}; });
  const auto download = Web::Send({.url = embedded, .downloadTo = file});
  EXPECT_FALSE(download.IsDone());
  EXPECT_TRUE(Await(download).Ok());
  EXPECT_EQ(Downloaded(), "local");
  EXPECT_FALSE(Await(Web::Get("file://" + file.string())).Ok());

  const CancellationSource source;
  const auto cancelled = Web::Send({.url = embedded, .token = source.Token()});
  source.Cancel();
  EXPECT_EQ(Await(cancelled).result, WebResult::Cancelled);

  Network::SetAvailable(false);
  EXPECT_EQ(Await(Web::Get(embedded)).result, WebResult::ConnectionError);
}

// In a process of its own, which has loaded nothing yet: the answers from inside the game leave the network library
// unloaded, and the first request out loads it.
TEST_F(WebRequests, OnlyTheFirstRequestOutLoadsTheNetworkLibrary) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Web::SetResponder([this](const WebRequest& request) {
          return request.url == embedded ? std::optional(WebResponse{.status = 200, .body = "local"}) : std::nullopt;
        });
        const bool answeredInside = Await(Web::Get(embedded)).Ok() && !CurlLibrary::IsLoaded();
        const bool answeredOutside = Download("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nout").Ok();
        std::exit(answeredInside && answeredOutside && CurlLibrary::IsLoaded() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
