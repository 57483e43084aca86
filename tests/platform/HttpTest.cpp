/*
 * Runs the HTTP client, its extensions, the repeaters and the download queue against a local stub
 * server, or against an operation that fails without any network. Send starts an operation and
 * Await runs frames until its task is done, because completions need the engine to keep running.
 * The stub records the requests it gets, so tests check both what was sent and what came back.
 * Tests that end in a lost connection take the logged error themselves.
 */
#include <thread>

#include "engine/io/Files.h"
#include "engine/net/Connectivity.h"
#include "platform/PlatformTest.h"
#include "platform/http/DownloadingQueue.h"
#include "platform/http/EngineHttpClient.h"
#include "platform/http/HttpExtensions.h"
#include "platform/http/HttpPolicies.h"
#include "support/StubServer.h"

namespace yard {
namespace {

using testing::ElementsAre;

class HttpTest : public PlatformTest {
protected:
    // Runs frames until the task is done and then returns its result. If the wait runs out, the
    // expectation fails before Get is reached.
    template <typename T>
    T Await(const Task<T>& task) {
        EXPECT_TRUE(RunUntilAnswered([&] { return task.IsDone(); }));
        return task.Get();
    }

    template <typename Operation>
    auto Send(const std::shared_ptr<Operation>& operation) {
        return Await(HttpOperationExtensions::SendAsync(operation));
    }

    std::string File(const std::string& name) const { return (DataFolder() / name).string(); }

    // Declared before client, whose initializer asks it for the URL. Members are destroyed in
    // reverse order, so the fixture lets go of the client first.
    StubServer server;
    std::shared_ptr<EngineHttpClient> client = std::make_shared<EngineHttpClient>(server.Url("//"));
};

TEST_F(HttpTest, AnEntityTagMakesTheRoundTrip) {
    server.On("/manifest", [](const httplib::Request& request, httplib::Response& response) {
        response.set_header("etag", "\"abc\"");
        // The stub compares the tag with its quotes, so a client that sent a bare abc would get
        // 200 and fail the last check.
        response.status = request.get_header_value("If-None-Match") == "\"abc\"" ? 304 : 200;
        if (response.status == 200) response.set_content("{}", "application/json");
    });

    // Having no tag yet still sends the header, as an empty pair of quotes. ETag() then returns
    // the tag without quotes and IfNonMatch puts them back.
    const auto first = Send(HttpGetRequestExtensions::IfNonMatch(client->Get("/manifest"), std::nullopt));
    EXPECT_EQ(server.Requests()[0].get_header_value("If-None-Match"), "\"\"");
    EXPECT_EQ(first->Body(), "{}");
    EXPECT_EQ(first->ETag(), "abc");
    EXPECT_EQ(Send(HttpGetRequestExtensions::IfNonMatch(client->Get("/manifest"), first->ETag()))->ResponseCode(), 304);
}

TEST_F(HttpTest, APostCarriesItsQueryHeadersAndContentType) {
    using namespace HttpRequestExtensions;
    HttpClientExtensions::SetHeader(*client, "X-Client", "yard");
    const auto post = client->Post("/send", "данные");
    // Set after the request was created, yet the request carries it, because
    // UseAuthorizationHeader comes later still.
    HttpClientExtensions::SetBasicAuthorizationToken(*client, "dG9rZW4=");
    // The innermost call runs first: b=old, then a=1, then b again. The second b replaces the
    // value but keeps the first position, which gives b=x,y&a=1.
    SetParameter(SetParameter(SetParameter(UseAuthorizationHeader(post), "b", "old"), "a", 1), "b", "x,y");
    // A parameter without a value is left out of the query altogether.
    SetParameter(post, "skipped", std::nullopt);

    Send(post);
    // The same operation is sent a second time. The new content type replaces the default one, so
    // the header must occur once and not twice.
    Send(SetHeader(post, "Content-Type", "text/csv"));

    const auto requests = server.Requests();
    EXPECT_EQ(requests[0].target, "/send?b=x,y&a=1");
    EXPECT_EQ(requests[0].body, "данные");
    EXPECT_EQ(requests[0].get_header_value("X-Client"), "yard");
    EXPECT_EQ(requests[0].get_header_value("Authorization"), "Basic dG9rZW4=");
    EXPECT_EQ(requests[0].get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(requests[1].get_header_value("Content-Type"), "text/csv");
    EXPECT_EQ(requests[1].get_header_value_count("Content-Type"), 1u);
}

TEST_F(HttpTest, NoAnswerIsCodeZeroWithoutABodyAndIsNotRepeated) {
    // The repeater would send again after an error answer, but code 0 ends it: a second attempt
    // would log a second "Network exception".
    const auto refused = Send(UniformRepeaterExtensions::AddUniformRepeater(client->Get(StubServer::RefusingUrl())));
    EXPECT_EQ(refused->ResponseCode(), 0);
    EXPECT_EQ(refused->Body(), std::nullopt);
    EXPECT_THAT(TakeErrors(), ElementsAre("Network exception"));

    // A path with no endpoint to go to fails the same way, and says so too.
    const auto withoutEndpoint = EngineHttpClient("").Get("/manifest")->SendAsync({});
    // With nowhere to connect, the task is complete on return, without a frame being run.
    ASSERT_TRUE(withoutEndpoint.IsDone());
    EXPECT_EQ(withoutEndpoint.Get()->ResponseCode(), 0);
    EXPECT_EQ(withoutEndpoint.Get()->Body(), std::nullopt);
    EXPECT_THAT(TakeErrors(), ElementsAre("Network exception"));

    // An answer with nothing in it is an empty body, not none.
    server.Reply("/empty", 200);
    EXPECT_EQ(Send(client->Post("/empty", ""))->Body(), "");
}

TEST_F(HttpTest, ADownloadIsDeletedOnlyWhenNotModifiedOrRefused) {
    server.Reply("/200", 200, "content");
    server.Reply("/204", 204);
    server.Reply("/304", 304);
    server.Reply("/500", 500, "oops");
    server.CutOff("/cut");

    const struct {
        std::string path;
        bool kept;
    } downloads[] = {{"/304", false}, {"/500", false}, {"/cut", true}, {"/204", true}, {"/200", true}};
    // Each round starts with an older file in place, so a missing one was deleted by the download.
    // The 200 comes last because its content is read after the loop.
    for (const auto& [path, kept] : downloads) {
        files::Write(File("out"), "earlier");
        Send(client->DownloadFile(path, File("out")));
        EXPECT_EQ(std::filesystem::exists(File("out")), kept) << path;
    }
    EXPECT_EQ(files::Read(File("out")), "content");
    // The answer that was cut short has code 0, which the caller reads as a failure.
    EXPECT_THAT(TakeErrors(), ElementsAre("Network exception"));
}

TEST_F(HttpTest, QuittingAbandonsAStalledDownloadAndItsFile) {
    server.Stall("/stall");
    client->DownloadFile("/stall", File("out"))->SendAsync({});
    // Waits until the server has the request, so that the relaunch interrupts a download already
    // under way.
    ASSERT_TRUE(RunUntilAnswered([&] { return server.RequestCount() == 1; }));
    Relaunch();
    EXPECT_FALSE(std::filesystem::exists(File("out")));
}

TEST_F(HttpTest, TheQueueDownloadsInOrderAndRepeatsAnErrorOnce) {
    server.Reply("/a", 200, "A", {{"ETag", "\"a1\""}});
    server.Reply("/b", 304, "", {{"ETag", "\"b1\""}});
    const auto fresh = std::make_shared<DownloadFileRequest>("/a", File("a"));
    const auto unchanged = std::make_shared<DownloadFileRequest>("/b", File("b"), "b1");
    // The stub has no reply for /c, so it answers 404, the error that the queue repeats.
    const auto missing = std::make_shared<DownloadFileRequest>("/c", File("c"));
    DownloadingQueue queue(client);
    for (const auto& request : {fresh, unchanged, missing}) queue.Enqueue(request);

    // Requests run in order, so once the last one is done the two before it are done too. The
    // fields are code, file and tag; the file is given only for 200, while the tag comes with 304
    // as well.
    EXPECT_THAT(Await(missing->GetTask()), testing::FieldsAre(404, std::nullopt, std::nullopt));
    EXPECT_THAT(fresh->GetTask().Get(), testing::FieldsAre(200, File("a"), "a1"));
    EXPECT_THAT(unchanged->GetTask().Get(), testing::FieldsAre(304, std::nullopt, "b1"));
    EXPECT_FALSE(queue.InProgress());
    std::vector<std::string> asked;
    for (const auto& request : server.Requests())
        asked.push_back(request.path + request.get_header_value("If-None-Match"));
    // Path and If-None-Match are joined: /a had no tag to send, /b sent "b1" in quotes, and /c was
    // asked twice.
    EXPECT_THAT(asked, ElementsAre("/a", "/b\"b1\"", "/c", "/c"));
}

TEST_F(HttpTest, CancellingTheQueueEndsAllItsRequestsAndSendsNoMore) {
    server.Stall("/stall");
    // One token belongs to the whole queue and the other to a single request, so that each can be
    // cancelled separately.
    const CancellationSource run, own;
    const auto inFlight = std::make_shared<DownloadFileRequest>("/stall", File("a"));
    const auto waiting = std::make_shared<DownloadFileRequest>("/b", File("b"));
    const auto withdrawn = std::make_shared<DownloadFileRequest>("/c", File("c"), std::nullopt, own.Token());
    DownloadingQueue queue(client);
    queue.SetExecutionCancellationToken(run.Token());
    for (const auto& request : {inFlight, waiting, withdrawn}) queue.Enqueue(request);
    // One request at the server means the first is stalled there and the other two are still
    // queued.
    ASSERT_TRUE(RunUntilAnswered([&] { return server.RequestCount() == 1; }));

    // A queued request ends as soon as its own token is cancelled, with no frame run. Cancelling
    // the queue ends the other two, and the partial file goes with them.
    own.Cancel();
    EXPECT_EQ(withdrawn->GetTask().Status(), TaskStatus::Cancelled);
    run.Cancel();
    RunFrames();
    EXPECT_EQ(inFlight->GetTask().Status(), TaskStatus::Cancelled);
    EXPECT_EQ(waiting->GetTask().Status(), TaskStatus::Cancelled);
    EXPECT_FALSE(std::filesystem::exists(File("a")));
    EXPECT_EQ(server.RequestCount(), 1u);
}

/// Answers at once with 500, and notes the tenths of a second between its sends.
struct FailingOperation final : IHttpOperation<IHttpResponse> {
    struct Failure final : IHttpResponse {
        int ResponseCode() const override { return 500; }
        const HttpFields& Headers() const override { return headers; }
        HttpFields headers;
    };

    Task<std::shared_ptr<IHttpResponse>> SendAsync(CancellationToken) override {
        // The first send has no predecessor and notes no wait. Rounding to tenths absorbs the
        // length of a frame: a gap of 1.02 s is noted as 10.
        if (sends++ > 0) waits.push_back(RoundToInt((Time::Unscaled() - lastSend) * 10));
        lastSend = Time::Unscaled();
        return TaskFromResult<std::shared_ptr<IHttpResponse>>(std::make_shared<Failure>());
    }

    int sends = 0;
    float lastSend = 0;
    std::vector<int> waits;
};

TEST_F(HttpTest, RepeatersWaitInRealTimeAndStopAtTheirLimits) {
    using namespace UniformRepeaterExtensions;
    using namespace IncrementalRepeaterExtensions;
    const auto make = std::make_shared<FailingOperation>;
    const auto uniform = make(), single = make(), growing = make(), capped = make();
    // Scaled time stands still from here, so a repeater that waited in it would not send again.
    Time::SetScale(0);

    const auto repeater = AddUniformRepeater(uniform);
    const auto last = repeater->SendAsync({});
    SetMaxAttempts(AddUniformRepeater(single), 1)->SendAsync({});
    AddIncrementalRepeater(growing)->SendAsync({});
    const CancellationSource cancellation;
    const auto endless =
        MakeInfinity(SetMaxDelay(AddIncrementalRepeater(capped), 1500))->SendAsync(cancellation.Token());
    // With a cap of 1500 ms the endless repeater sends at about 0, 1, 2.5, 4 and 5.5 s, which
    // gives four waits; the next send would come at 7 s.
    RunSeconds(6);

    EXPECT_EQ(last.Get()->ResponseCode(), 500);
    EXPECT_THAT(uniform->waits, ElementsAre(10));
    EXPECT_EQ(single->sends, 1);
    EXPECT_THAT(growing->waits, ElementsAre(10, 20));
    EXPECT_THAT(capped->waits, ElementsAre(10, 15, 15, 15));

    cancellation.Cancel();
    // Attempts are counted anew for each SendAsync, so two more sends make four. The waits were
    // checked before this, since the idle gap would be noted too.
    repeater->SendAsync({});
    RunSeconds(3);
    EXPECT_EQ(endless.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(uniform->sends, 4);
}

TEST_F(HttpTest, TheWaiterHoldsASendUntilTheNetworkIsBack) {
    const auto operation = std::make_shared<FailingOperation>();
    Connectivity::Override(NetworkKind::None);
    InternetReachabilityWaiterExtensions::AddInternetReachabilityWaiter(operation)->SendAsync({});
    RunSeconds(5);
    EXPECT_EQ(operation->sends, 0);
    Connectivity::Override(NetworkKind::Mobile);
    // The waiter needs up to about a second to notice the network, hence slightly more than one
    // second here.
    RunSeconds(1.1f);
    EXPECT_EQ(operation->sends, 1);
}

TEST_F(HttpTest, TaskHelpersSwallowCancellationAndPostOnlyFromTheMainThread) {
    const CancellationSource cancellation;
    const Task<> delay = TaskExtensions::DelayWithoutException(5000, cancellation.Token());
    // Cancelling ends the delay early, but its task counts as succeeded, so code that awaits it
    // needs no handler for cancellation.
    cancellation.Cancel();
    int sum = 0;
    const std::function<void(int, int)> add = [&](int a, int b) { sum = a + b; };
    // The call is queued for the engine thread, so sum is still 0 until frames run.
    TaskExtensions::PostToOnEngineThread(add, 2, 3);
    EXPECT_EQ(sum, 0);
    RunFrames();
    EXPECT_EQ(sum, 5);
    EXPECT_EQ(delay.Status(), TaskStatus::Succeeded);

    // A plain thread has no synchronization context to post to. It is joined at once, because the
    // lambda uses locals of this test.
    std::thread([&] { EXPECT_THROW(TaskExtensions::PostToOnEngineThread(add, 1, 1), NullReferenceError); }).join();
    EXPECT_THAT(TakeErrors(), ElementsAre("Current SynchronizationContext is null."));
}

} // namespace
} // namespace yard
