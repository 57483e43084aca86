/*
 * Runs web transfers against a stub server and checks the code, body, headers and error flags they
 * end with. A test scripts the server's paths first, then hands its request to Finished, which
 * drives the engine until the transfer is done. The stalled transfer is held by its test instead,
 * as it would not end by itself, and the last test reads files through UrlLoader with no transfer
 * at all.
 */
#include "engine/net/WebTransfer.h"

#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "engine/net/UrlLoader.h"
#include "support/EngineTest.h"
#include "support/StubServer.h"

namespace yard {
namespace {

using testing::Contains;
using testing::Key;
using testing::Not;
using testing::Pair;

class WebTransferTest : public EngineTest {
protected:
    // Constructing the transfer is enough to start it. The wait is checked with EXPECT because
    // ASSERT cannot be used in a function that returns a value, so after a failed wait the test
    // goes on with an unfinished transfer.
    std::unique_ptr<WebTransfer> Finished(WebRequest request) {
        auto transfer = std::make_unique<WebTransfer>(std::move(request));
        EXPECT_TRUE(RunUntilAnswered([&] { return transfer->IsDone(); }));
        return transfer;
    }

    StubServer server;
};

TEST_F(WebTransferTest, FollowsRedirectsAndRespellsTheFinalHeaders) {
    server.Reply("/old", 302, "", {{"Location", "/new"}, {"X-Stale", "1"}});
    // Capitalising each part of the name would give Etag, so ETag needs a spelling of its own.
    server.Reply("/new", 200, "hello", {{"etag", "\"v1\""}, {"x-SERVED-by", "stub"}});

    const auto transfer = Finished({.url = server.Url("/old")});

    EXPECT_EQ(transfer->ResponseCode(), 200);
    EXPECT_EQ(transfer->Body(), "hello");
    EXPECT_THAT(transfer->ResponseHeaders(), Contains(Pair("ETag", "\"v1\"")));
    EXPECT_THAT(transfer->ResponseHeaders(), Contains(Pair("X-Served-By", "stub")));
    EXPECT_THAT(transfer->ResponseHeaders(), Not(Contains(Key("X-Stale"))));
}

TEST_F(WebTransferTest, AnErrorStatusIsNoNetworkError) {
    const auto transfer = Finished({.url = server.Url("/missing")});

    EXPECT_EQ(transfer->ResponseCode(), 404);
    EXPECT_TRUE(transfer->IsHttpError());
    EXPECT_FALSE(transfer->IsNetworkError());
}

TEST_F(WebTransferTest, EveryTransportFailureGivesCodeZero) {
    const std::string secret = (DataFolder() / "secret").string();
    // The file exists, so the file addresses below must fail for their scheme, not because nothing
    // is there. As it is no folder, an output path below it cannot be created either.
    files::Write(secret, "secret");
    server.CutOff("/cut");
    server.Stall("/stall");
    server.Reply("/escape", 302, "", {{"Location", "file://" + secret}});
    server.Reply("/fine", 200, "fine");

    const std::vector<WebRequest> requests = {
        {.url = StubServer::RefusingUrl()},
        {.url = server.Url("/cut")},
        {.url = server.Url("/stall"), .timeout = std::chrono::milliseconds(50)},
        {.url = "file://" + secret},
        {.url = server.Url("/escape")},
        {.url = server.Url("/fine"), .headers = {{"X-Tag", "a\r\nX-Smuggled: b"}}},
        {.url = server.Url("/fine"), .outputFile = secret + "/below-a-file"},
    };
    for (const WebRequest& request : requests) {
        const auto transfer = Finished(request);
        EXPECT_EQ(transfer->ResponseCode(), 0) << request.url;
        EXPECT_TRUE(transfer->IsNetworkError()) << request.url;
        EXPECT_EQ(transfer->Body(), "") << request.url;
    }
}

TEST_F(WebTransferTest, AStalledTransferHoldsUpNoOtherAndAbortsAtOnce) {
    server.Stall("/stall");
    server.Reply("/fine", 200, "fine");
    WebTransfer stalled({.url = server.Url("/stall")});

    EXPECT_EQ(Finished({.url = server.Url("/fine")})->Body(), "fine");
    EXPECT_FALSE(stalled.IsDone());
    // No frame runs between this call and the checks, so Abort has to take effect before it
    // returns.
    stalled.Abort();
    EXPECT_TRUE(stalled.IsDone());
    EXPECT_TRUE(stalled.IsNetworkError());
}

TEST_F(WebTransferTest, TheLocalLoaderReadsOnlyFileAddresses) {
    const std::string path = (DataFolder() / "a file.bin").string();
    // The length is given because the bytes hold a null, at which the string would otherwise end.
    const std::string bytes("a\0b", 3);
    files::Write(path, bytes);

    EXPECT_EQ(UrlLoader("file://" + path).Bytes(), bytes);
    EXPECT_EQ(UrlLoader("jar:file://" + path).Bytes(), bytes);
    // In order: a path without a scheme, a file that does not exist, a folder and the stub
    // server's address.
    for (const std::string& url : {path, "file://" + path + "x", "file://" + DataFolder().string(), server.Url()}) {
        EXPECT_NE(UrlLoader(url).Error(), "") << url;
    }
}

} // namespace
} // namespace yard
