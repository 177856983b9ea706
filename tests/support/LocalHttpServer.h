/*
 * Listens on a loopback port and answers each connection from a table of canned replies, keyed by
 * path. An accept thread hands every connection to its own worker thread, which reads one request,
 * records its path, looks up the reply and closes. The accept thread, the workers and the test's
 * own thread share the route table, the path log and the worker list under one mutex. A pipe
 * carries the stop signal: one byte written to it wakes every thread that waits in poll.
 */
#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests of the web client and the services on it. Each
// route answers a fixed reply; a route marked Silent accepts the request and never answers, until
// the server stops. One thread per connection; Stop (or the destructor) closes everything.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

// Status and Reason are set independently: a route given only Status 404 would send "404 OK".
struct HttpReply {
    int Status = 200;
    std::string Reason = "OK";
    std::string Body{};
    std::string ContentType = "application/json";
    std::vector<std::pair<std::string, std::string>> Headers{}; // extra header lines
    bool Silent = false; // accept, read the request, never answer
};

class LocalHttpServer {
public:
    LocalHttpServer() {
        _listen = ::socket(AF_INET, SOCK_STREAM, 0);
        if (_listen < 0) throw std::runtime_error("test server: socket failed");
        int yes = 1;
        ::setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so servers can run side by side; getsockname
        // then tells which one it was.
        addr.sin_port = 0;
        if (::bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(_listen, 16) != 0)
            throw std::runtime_error("test server: bind or listen failed");
        socklen_t len = sizeof addr;
        ::getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        _port = ntohs(addr.sin_port);
        if (::pipe(_wake) != 0) throw std::runtime_error("test server: pipe failed");
        // Started last, because the loop uses the listening socket and the pipe at once. The
        // socket already listens here, so a client may connect as soon as the constructor returns.
        _acceptor = std::thread([this] { AcceptLoop(); });
    }
    ~LocalHttpServer() { Stop(); }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Replaces an earlier reply for the same path. May be called while the server runs; requests
    // already looked up keep their own copy of the old reply. The path is given without a query,
    // since lookup cuts it off.
    void Route(const std::string& path, HttpReply reply) {
        std::lock_guard lock(_mutex);
        _routes[path] = std::move(reply);
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    std::string Host() const { return "http://127.0.0.1:" + std::to_string(_port); }
    int RequestCount() const { return _requests.load(); }
    // Paths in the order they were looked up, query included, returned as a copy so that workers
    // can go on appending.
    std::vector<std::string> RequestedPaths() const {
        std::lock_guard lock(_mutex);
        return _paths;
    }

    // The order matters: wake the threads, join the acceptor so that no worker can be added, join
    // the workers, and close the descriptors last, when nobody polls them. Only the first call
    // does the work; later ones, such as the destructor's after an explicit Stop, return at once.
    void Stop() {
        if (_stopped.exchange(true)) return;
        const char byte = 'x';
        [[maybe_unused]] auto written = ::write(_wake[1], &byte, 1);
        if (_acceptor.joinable()) _acceptor.join();
        std::vector<std::thread> workers;
        {
            // The list is moved out under the lock but joined outside it: a worker may still need
            // the mutex for its route lookup, and joining while holding it would deadlock.
            std::lock_guard lock(_mutex);
            workers.swap(_workers);
        }
        for (auto& w : workers) w.join();
        ::close(_listen);
        ::close(_wake[0]);
        ::close(_wake[1]);
    }

private:
    void AcceptLoop() {
        while (true) {
            pollfd fds[2] = {{_listen, POLLIN, 0}, {_wake[0], POLLIN, 0}};
            // No timeout; a failed poll, for instance one interrupted by a signal, is simply tried
            // again.
            if (::poll(fds, 2, -1) < 0) continue;
            if (fds[1].revents) return;
            if (!(fds[0].revents & POLLIN)) continue;
            const int client = ::accept(_listen, nullptr, nullptr);
            if (client < 0) continue;
            // Finished threads stay in the list until Stop joins them.
            std::lock_guard lock(_mutex);
            _workers.emplace_back([this, client] { Serve(client); });
        }
    }

    // Waits for the socket or the stop signal; false when stopping.
    bool WaitReadable(int fd) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {_wake[0], POLLIN, 0}};
        while (::poll(fds, 2, -1) < 0) {}
        // The stop signal wins even if the socket has data too. The byte is never read from the
        // pipe, so it stays readable for every thread that polls later.
        return !fds[1].revents;
    }

    // Handles exactly one request. Reading ends at the blank line after the headers, so a request
    // body is neither awaited nor looked at.
    void Serve(int client) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            if (!WaitReadable(client)) return Close(client);
            const auto n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return Close(client);
            request.append(buffer, static_cast<size_t>(n));
        }
        const auto firstSpace = request.find(' ');
        const auto secondSpace = request.find(' ', firstSpace + 1);
        // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, which gives the 6 characters
        // "/a?x=1".
        const std::string path = request.substr(firstSpace + 1, secondSpace - firstSpace - 1);

        HttpReply reply{.Status = 404, .Reason = "Not Found", .Body = "no route"};
        {
            std::lock_guard lock(_mutex);
            _paths.push_back(path);
            auto query = path.find('?');
            // Without a '?' the position is npos and substr keeps the whole path; "/a?x=1" looks
            // up "/a".
            auto it = _routes.find(path.substr(0, query));
            if (it != _routes.end()) reply = it->second;
        }
        // Counted after the path is logged and before the answer goes out, so a client that has
        // its reply finds its request in both.
        ++_requests;

        if (reply.Silent) {
            // Keep the connection open and say nothing until the server stops.
            while (WaitReadable(client)) {
                // Further input is thrown away; a result of 0 or less means the client has gone,
                // which ends the wait early.
                if (::recv(client, buffer, sizeof buffer, 0) <= 0) break;
            }
            return Close(client);
        }

        std::string out = "HTTP/1.1 " + std::to_string(reply.Status) + " " + reply.Reason + "\r\n";
        for (const auto& [name, value] : reply.Headers) out += name + ": " + value + "\r\n";
        // HTTP allows no body with 204 and 304, so the headers describing one are left out as
        // well.
        if (reply.Status != 204 && reply.Status != 304) {
            out += "Content-Type: " + reply.ContentType + "\r\n";
            out += "Content-Length: " + std::to_string(reply.Body.size()) + "\r\n";
        }
        out += "Connection: close\r\n\r\n";
        if (reply.Status != 204 && reply.Status != 304) out += reply.Body;
        size_t sent = 0;
        while (sent < out.size()) {
            // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client
            // that hung up into an error result instead of a SIGPIPE that would end the test
            // process.
            const auto n = ::send(client, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
        Close(client);
    }

    static void Close(int fd) {
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }

    int _listen = -1;
    int _wake[2] = {-1, -1};
    int _port = 0;
    std::atomic<bool> _stopped{false};
    std::atomic<int> _requests{0};
    // Guards _routes, _paths and _workers.
    mutable std::mutex _mutex;
    std::map<std::string, HttpReply> _routes;
    std::vector<std::string> _paths;
    std::thread _acceptor;
    std::vector<std::thread> _workers;
};

} // namespace testsupport
