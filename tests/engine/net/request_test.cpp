/*
 * Runs Request against an HttpsServer and checks how each request ends: body, status, error text
 * and progress. The fixture's constructor trusts the server and puts a page of 100,000 bytes on it
 * before each test. A test then sets a mishap, a redirect or the device's reachability, starts a
 * request and lets the app run until it is done, since no request is finished when Get returns.
 */
#include "engine/net/request.h"

#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "tests/support/https/https_server.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

using Mishap = HttpsServer::Mishap;
using Outcome = Request::Outcome;

class RequestTest : public testing::Test {
 protected:
  RequestTest() {
    server.Trust();
    server.Serve("/page", page);
  }

  std::shared_ptr<Request> Fetch(const std::string& address, RequestOptions options = {}) {
    const auto request = Request::Get(address, std::move(options));
    // Holds for refused addresses too: even an empty one reports its error later, so a caller can
    // still add listeners after Get.
    EXPECT_FALSE(request->IsDone());
    EXPECT_TRUE(app.Until([&] { return request->IsDone(); }, 60));
    return request;
  }

  const std::string page = std::string(100'000, 'x');
  HttpsServer server;
  TestApp app{[](Registry&) {}, {.device = "phone"}};
};

// The address is taken by value because a coroutine keeps its parameters in its own frame; a
// reference to the caller's temporary string would dangle after the first suspension. The body
// must outlive the routine.
Routine Download(std::string address, std::string* body) {
  const auto request = Request::Get(address, {.headers = {{"User-Agent", "Tester"}}});
  co_await request;
  *body = request->Body();
}

TEST_F(RequestTest, ARoutineAwaitsTheBodyThroughARedirect) {
  server.Redirect("/old", server.Address("/page"));
  std::string body;
  const Routine routine = StartRoutine(WholeRun(), Download(server.Address("/old?id=7"), &body));
  ASSERT_TRUE(app.Until([&] { return !routine.IsRunning(); }, 60));

  EXPECT_EQ(body, page);
  EXPECT_EQ(server.Visits().front().target, "/old?id=7");
  EXPECT_EQ(server.Visits().front().user_agent, "Tester");
}

TEST_F(RequestTest, TellsHttpErrorsFromNetworkErrors) {
  // A cut connection keeps status 200, as the status arrives before the body breaks off. So the
  // outcome has to be asked, not the status, and the part received is not handed out as a body.
  const struct {
    Mishap mishap;
    Outcome outcome;
    int status;
  } cases[] = {{Mishap::NotFound, Outcome::HttpError, 404},
               {Mishap::ServerError, Outcome::HttpError, 500},
               {Mishap::Cut, Outcome::NetworkError, 200}};
  for (const auto& [mishap, outcome, status] : cases) {
    server.SetMishap(mishap);
    const auto request = Fetch(server.Address("/page"));
    EXPECT_EQ(request->GetOutcome(), outcome) << status;
    EXPECT_EQ(request->Status(), status);
    EXPECT_EQ(request->Body(), "");
    EXPECT_NE(request->Error(), "");
  }
  server.Stop();
  EXPECT_TRUE(Fetch(server.Address("/page"))->IsNetworkError());
}

TEST_F(RequestTest, AStallShowsItsProgressAndEndsByAbortOrByTimeOutEvenInAPause) {
  server.SetMishap(Mishap::Stall);
  clock::SetScale(0);
  const auto aborted = Request::Get(server.Address("/page"));
  const auto left = Request::Get(server.Address("/page"), {.timeout = 20});
  int announced = 0;
  aborted->on_done += {WholeRun(), [&] { ++announced; }};

  // Comparing floats exactly works here: the stall comes after 50,000 of 100,000 bytes, and 0.5
  // has an exact binary form.
  ASSERT_TRUE(app.Until([&] { return aborted->Progress() == 0.5f; }));
  EXPECT_EQ(aborted->Header("content-length"), "100000");
  EXPECT_EQ(aborted->BytesReceived(), 50'000);
  aborted->Abort();
  EXPECT_TRUE(aborted->IsNetworkError());
  // Abort ends the request at once but does not call on_done from within; the listener hears of it
  // while the app runs on below.
  EXPECT_EQ(announced, 0);

  // The limit of 21 leaves 1 beyond the time-out of 20, which runs on real time and so passes
  // although the scale is 0.
  ASSERT_TRUE(app.Until([&] { return left->IsDone(); }, 21));
  EXPECT_EQ(left->Error(), "Timed out");
  EXPECT_NEAR(clock::RealTime(), 20, 0.05);
  EXPECT_EQ(announced, 1);
}

TEST_F(RequestTest, RefusesAnUnknownAuthorityAWrongNameAndARedirectOutOfHttps) {
  HttpsServer stranger;
  EXPECT_THAT(Fetch(stranger.Address("/"))->Error(), testing::HasSubstr("certificate"));

  server.Redirect("/local", "file:///etc/passwd");
  server.Redirect("/plain", "http://127.0.0.1:1/");
  EXPECT_EQ(Fetch(server.Address("/local"))->Error(), "Unsupported protocol");
  EXPECT_EQ(Fetch(server.Address("/plain"))->Error(), "Unsupported protocol");

  HttpsServer impostor("10.1.2.3");
  impostor.Trust();
  EXPECT_THAT(Fetch(impostor.Address("/"))->Error(), testing::HasSubstr("certificate"));
  // Both connections fail at the certificate, before a request is sent, so neither server notes a
  // visit.
  EXPECT_TRUE(stranger.Visits().empty() && impostor.Visits().empty());
}

TEST_F(RequestTest, ContactsNothingWithoutAHostOrOfflineOrOnADesktop) {
  for (const char* address : {"", "/store/apps", "https:///store/apps", "store.test/apps", "file:///etc/passwd"}) {
    EXPECT_EQ(Fetch(address)->Error(), "Not an https address") << address;
  }
  Device::Current().reachability = Reachability::None;
  EXPECT_EQ(Fetch(server.Address("/page"))->Error(), "No network");

  app.Settings().device = "desktop";
  app.Restart();
  server.Trust();
  // With the network reachable again, only the device being a desktop can explain the refusal.
  Device::Current().reachability = Reachability::WiFi;
  EXPECT_EQ(Fetch(server.Address("/page"))->Error(), "No network");
  EXPECT_TRUE(server.Visits().empty());
}

TEST_F(RequestTest, QuittingAbortsARequestThatIsStillHeld) {
  server.SetMishap(Mishap::Stall);
  const auto request = Request::Get(server.Address("/page"));
  // Waits for the first bytes, so that the restart meets a request under way.
  ASSERT_TRUE(app.Until([&] { return request->Progress() > 0; }));
  app.Restart();
  EXPECT_EQ(request->Error(), "Aborted");
}

}  // namespace
}  // namespace engine
