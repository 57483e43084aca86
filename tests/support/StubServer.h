#pragma once

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/scene/Engine.h"

namespace yard {

/// A web server on the loopback interface that remembers what it was asked. Only for test programs that link the
/// HTTP server library.
class StubServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    StubServer() {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            Record(request)(request, response);
            response.set_header("Connection", "close");
        };
        _server.set_keep_alive_max_count(1);
        _server.Get(".*", serve).Post(".*", serve);
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    ~StubServer() {
        {
            const std::scoped_lock lock(_mutex);
            _isStopping = true;
        }
        _stopping.notify_all();
        _server.stop();
        _thread.join();
    }

    /// An address where nothing listens.
    static std::string RefusingUrl() { return "http://127.0.0.1:1"; }
    std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

    /// A path without a handler answers 404. Handlers run on the server's threads.
    void On(const std::string& path, Handler handler) {
        const std::scoped_lock lock(_mutex);
        _handlers[path] = std::move(handler);
    }

    void Reply(const std::string& path, int status, const std::string& body = "",
               const httplib::Headers& headers = {}) {
        On(path, [=](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.headers = headers;
            if (!body.empty()) response.set_content(body, "text/plain");
        });
    }

    /// Takes requests and never answers them.
    void Stall(const std::string& path) {
        On(path, [this](const httplib::Request&, httplib::Response&) {
            std::unique_lock lock(_mutex);
            _stopping.wait(lock, [this] { return _isStopping; });
        });
    }

    /// Answers 200 and hangs up in the middle of the body.
    void CutOff(const std::string& path) {
        On(path, [](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
    }

    std::vector<httplib::Request> Requests() const {
        const std::scoped_lock lock(_mutex);
        return _requests;
    }

    size_t RequestCount() const { return Requests().size(); }

private:
    Handler Record(const httplib::Request& request) {
        const std::scoped_lock lock(_mutex);
        _requests.push_back(request);
        if (_handlers.contains(request.path)) return _handlers[request.path];
        return [](const httplib::Request&, httplib::Response& response) { response.status = 404; };
    }

    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::condition_variable _stopping;
    bool _isStopping = false;
    std::map<std::string, Handler> _handlers;
    std::vector<httplib::Request> _requests;
};

/// Runs frames until `condition` holds, leaving the network real time to work between them. False after half a
/// minute of that.
inline bool RunUntilAnswered(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Engine::Current().RunFrame(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

} // namespace yard
