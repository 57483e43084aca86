/*
 * Carries out web transfers on one background thread that drives a single libcurl multi handle.
 * Add puts a transfer in a queue and wakes the thread, which wraps it in a connection, lets
 * libcurl work, records finished results and drops connections whose transfer is done. The queue
 * is the worker's only data under its mutex; the connections belong to the thread alone. The
 * worker starts on first use and is stopped and joined when static objects are destroyed.
 */
#include "engine/net/TransferThread.h"

#include <curl/curl.h>

#include <list>
#include <thread>

#include "engine/net/TransferState.h"

namespace yard {
namespace {

constexpr long kMaxRedirects = 32;
constexpr int kIdleWaitMilliseconds = 1000;
constexpr const char* kAllowedProtocols = "http,https";

size_t OnHeaderLine(char* data, size_t size, size_t count, void* transfer) {
    static_cast<TransferState*>(transfer)->TakeHeaderLine({data, size * count});
    return size * count;
}

size_t OnBodyBytes(char* data, size_t size, size_t count, void* transfer) {
    // Returning fewer bytes than were offered makes libcurl abort the transfer with a write error.
    return static_cast<TransferState*>(transfer)->TakeBody({data, size * count}) ? size * count : 0;
}

/// A transfer while libcurl works on it.
class Connection {
public:
    Connection(CURLM* multi, std::shared_ptr<TransferState> transfer) : _multi(multi), _transfer(std::move(transfer)) {
        SetCommonOptions();
        SetHeadersAndUpload();
        // Fail marks the transfer as done, so the worker's next clean-up removes this connection.
        if (curl_multi_add_handle(_multi, _easy) != CURLM_OK) _transfer->Fail("Cannot start the transfer");
    }

    ~Connection() {
        // The handle must leave the multi handle before it is freed. The header list goes last
        // because libcurl uses it without copying.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headerLines);
    }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool IsDone() const { return _transfer->IsDone(); }

    // Any HTTP status counts as completion, a 404 too; only a failure of libcurl itself goes to
    // Fail. If the transfer has already ended, neither call has an effect.
    void Finish(CURLcode result) {
        if (result != CURLE_OK) {
            _transfer->Fail(curl_easy_strerror(result));
            return;
        }
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _transfer->Complete(static_cast<int>(status));
    }

private:
    void SetCommonOptions() {
        const WebRequest& request = _transfer->request;
        curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
        // Lets FinishCompleted find its way back from the handle. The address must therefore stay
        // fixed, which the std::list in Run ensures.
        curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
        // Redirects have their own list, so a server cannot lead the transfer to another protocol.
        curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(_easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        // Keeps libcurl from using signals for timeouts, which does not suit a program with
        // several threads.
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Without this, a name lookup that hangs would be waited for on abort and on quit.
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(_easy, CURLOPT_HEADERFUNCTION, OnHeaderLine);
        // A bare pointer; `_transfer` keeps the state alive for as long as the handle can call
        // back.
        curl_easy_setopt(_easy, CURLOPT_HEADERDATA, _transfer.get());
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, OnBodyBytes);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, _transfer.get());
    }

    void SetHeadersAndUpload() {
        const WebRequest& request = _transfer->request;
        const bool isPost = request.method == WebMethod::Post;
        const bool hasUploadType = isPost && !request.uploadContentType.empty();
        for (const auto& [name, value] : request.headers) {
            // The upload's own type replaces a Content-Type from the caller, however it is
            // capitalised, so the header is not sent twice.
            if (!hasUploadType || !curl_strequal(name.c_str(), "Content-Type")) AddHeader(name, value);
        }
        if (hasUploadType) AddHeader("Content-Type", request.uploadContentType);
        if (isPost) {
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.uploadBody.size()));
            // libcurl keeps this pointer and does not copy the bytes. They belong to the constant
            // request, which outlives the handle. The explicit size lets the body contain zero
            // bytes.
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, request.uploadBody.data());
        }
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headerLines);
    }

    void AddHeader(const std::string& name, const std::string& value) {
        // To libcurl "Name:" means "leave this header out" and "Name;" an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        _headerLines = curl_slist_append(_headerLines, line.c_str());
    }

    CURLM* _multi;
    std::shared_ptr<TransferState> _transfer;
    CURL* _easy = curl_easy_init();
    curl_slist* _headerLines = nullptr;
};

class Worker {
public:
    static Worker& Instance() {
        static Worker worker;
        return worker;
    }

    ~Worker() {
        _thread.request_stop();
        // Without this the join could wait for the poll to time out. Joining comes before the
        // multi handle is freed, because Run's connections detach from it as they are destroyed.
        Wake();
        _thread.join();
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }

    void Add(std::shared_ptr<TransferState> transfer) {
        const std::scoped_lock lock(_mutex);
        _waiting.push_back(std::move(transfer));
        Wake();
    }

    // libcurl allows this call from any thread. A wake-up that arrives outside the poll makes the
    // next poll return at once, so it is not lost.
    void Wake() { curl_multi_wakeup(_multi); }

private:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
        // Started last, since Run uses the multi handle straight away.
        _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    void Run(const std::stop_token& stop) {
        std::list<Connection> connections;
        while (!stop.stop_requested()) {
            for (auto& transfer : TakeWaiting()) connections.emplace_back(_multi, std::move(transfer));
            int running = 0;
            curl_multi_perform(_multi, &running);
            // Results are recorded before the removal below, which looks only at whether a
            // transfer is done. That removal also takes out transfers that were ended from another
            // thread.
            FinishCompleted();
            connections.remove_if([](const Connection& connection) { return connection.IsDone(); });
            curl_multi_poll(_multi, nullptr, 0, kIdleWaitMilliseconds, nullptr);
        }
    }

    std::vector<std::shared_ptr<TransferState>> TakeWaiting() {
        const std::scoped_lock lock(_mutex);
        // Empties the queue in one step, so that connections are set up without holding the lock.
        return std::exchange(_waiting, {});
    }

    void FinishCompleted() {
        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
            if (message->msg != CURLMSG_DONE) continue;
            Connection* connection = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &connection);
            // Only records the result. Removing the handle here would invalidate the message, so
            // that is left to Run.
            connection->Finish(message->data.result);
        }
    }

    CURLM* _multi = nullptr;
    std::mutex _mutex;
    std::vector<std::shared_ptr<TransferState>> _waiting;
    std::jthread _thread;
};

} // namespace

void TransferThread::Add(std::shared_ptr<TransferState> transfer) {
    Worker::Instance().Add(std::move(transfer));
}

// Removes nothing itself: the woken thread finds the transfers already marked as done and destroys
// their connections.
void TransferThread::DropEnded() {
    Worker::Instance().Wake();
}

} // namespace yard
