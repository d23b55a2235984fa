#include "server/HttpServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include <charconv>

#include "backend/Wire.h"
#include "base/Strings.h"
#include "server/Refusal.h"
#include "server/Service.h"

namespace tarnwick::server {
namespace {

using httplib::ContentReader;
using httplib::Request;
using httplib::Response;
using Handling = httplib::Server::HandlerResponse;

// The game sends in bursts a minute apart, and an idle connection would hold its thread all that time.
constexpr int kIdleSeconds = 1;
constexpr size_t kRequestsPerConnection = 1000;

void Answer(Response& response, backend::WireReply reply, const char* contentType) {
    response.status = reply.status;
    response.body = std::move(reply.body);
    response.set_header("Content-Type", contentType);
}

void AnswerJson(Response& response, backend::WireReply reply) {
    Answer(response, std::move(reply), "application/json");
}

void AnswerError(Response& response, ErrorCode code, const char* message) {
    AnswerJson(response, backend::ErrorReply(backend::MakeError(code, message)));
}

void AnswerPage(Response& response, backend::WireReply page) {
    Answer(response, std::move(page), "text/html; charset=utf-8");
    // The page's address holds the token.
    response.set_header("Cache-Control", "no-store");
    response.set_header("Referrer-Policy", "no-referrer");
}

// The library's own limit lets chunked and compressed bodies through, so the size is counted here as they arrive.
std::optional<std::string> ReadBody(const Request& request, Response& response, const ContentReader& read) {
    const size_t largest = Service::LargestBody(request.path);
    std::string body;
    const bool complete = !request.is_multipart_form_data() && read([&](const char* data, size_t size) {
        return body.append(data, size).size() <= largest;
    });
    if (complete) return body;
    if (body.size() > largest || response.status == 413) {
        AnswerError(response, ErrorCode::RequestTooLarge, "The request is too large.");
    } else {
        AnswerError(response, ErrorCode::InvalidParams, "The request's body could not be read.");
    }
    return std::nullopt;
}

void AddRecoveryForm(httplib::Server& server, Service& service) {
    server.Get(kRecoveryPath, [&service](const Request& request, Response& response) {
        AnswerPage(response, service.ShowRecoveryForm(request.get_param_value("token")));
    });
    server.Post(kRecoveryPath, [&service](const Request& request, Response& response, const ContentReader& read) {
        const auto body = ReadBody(request, response, read);
        if (!body) return;
        Request form;
        httplib::detail::parse_query_text(*body, form.params);
        AnswerPage(response,
                   service.SubmitRecoveryForm(form.get_param_value("token"), form.get_param_value("password")));
    });
}

// A proxy in front adds the address that it was reached from at the end of its header, after any that the client
// itself may have sent, either on the same line or on a line of its own: the lines of a header are one list, in
// order.
std::string ClientAddress(const Request& request, const std::string& proxyHeader) {
    const size_t lines = proxyHeader.empty() ? 0 : request.get_header_value_count(proxyHeader);
    if (lines == 0) return request.remote_addr;
    const std::string last = request.get_header_value(proxyHeader, lines - 1);
    return std::string(Trim(std::string_view(last).substr(last.rfind(',') + 1)));
}

void AddOperations(httplib::Server& server, Service& service, const std::string& proxyHeader) {
    // Every path, since the library would read the body of an unrouted request without a limit.
    server.Post("[^]*", [&service, proxyHeader](const Request& request, Response& response, const ContentReader& read) {
        auto body = ReadBody(request, response, read);
        if (!body) return;
        AnswerJson(response,
                   service.Handle({request.path, request.get_header_value(backend::kTicketHeader), std::move(*body)},
                                  ClientAddress(request, proxyHeader)));
    });
}

// The length that a request's head announces for its body, or nothing when it announces none that can be believed. A
// chunked body has none, and is counted as it arrives.
std::optional<size_t> AnnouncedLength(const Request& request) {
    const bool chunked = ToLower(request.get_header_value("Transfer-Encoding")) == "chunked";
    const size_t lengths = request.get_header_value_count("Content-Length");
    if (chunked || lengths != 1) return chunked && lengths == 0 ? std::optional<size_t>(0) : std::nullopt;
    const std::string text = request.get_header_value("Content-Length");
    size_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return length;
}

// What the head of a request to post something shows to be wrong, before its body is read.
std::optional<backend::WireReply> RefusalOfHead(Service& service, const Request& request) {
    const auto length = AnnouncedLength(request);
    if (!length) {
        return backend::ErrorReply(
            backend::MakeError(ErrorCode::InvalidParams, "The request needs one Content-Length, in digits."));
    }
    return service.Screen(request.path, request.get_header_value(backend::kTicketHeader), *length);
}

// Answers a request whose body has not been read, and ends its connection, since the body would be taken for the next
// request. The library ends a connection whose reply could not be written in full, which this one claims once it has
// been; the reply says so, in place of the library's offer to keep the connection.
void AnswerAndHangUp(Response& response, backend::WireReply reply) {
    response.status = reply.status;
    response.set_header("Connection", "close");
    const size_t size = reply.body.size();
    response.set_content_provider(size, "application/json",
                                  [body = std::move(reply.body)](size_t offset, size_t, httplib::DataSink& sink) {
                                      sink.write(body.data() + offset, body.size() - offset);
                                      return false;
                                  });
}

void AnswerErrorAndHangUp(Response& response, ErrorCode code, const char* message) {
    AnswerAndHangUp(response, backend::ErrorReply(backend::MakeError(code, message)));
}

// Refuses at once, on its head alone, a request that could not be served, so that its body is never read.
void TurnAwayTheRest(httplib::Server& server, Service& service, bool takesOperations) {
    server.set_pre_routing_handler([&service, takesOperations](const Request& request, Response& response) {
        const bool isForm = request.path == kRecoveryPath;
        const bool isPost = request.method == "POST";
        if (!(isPost ? isForm || takesOperations : request.method == "GET" && isForm)) {
            AnswerErrorAndHangUp(response, ErrorCode::UnknownOperation, "There is no such operation.");
        } else if (auto refusal = isPost ? RefusalOfHead(service, request) : std::nullopt) {
            AnswerAndHangUp(response, std::move(*refusal));
        } else {
            return Handling::Unhandled;
        }
        return Handling::Handled;
    });
    // The library's own refusals, such as of a header line that is too long, come without a body.
    server.set_error_handler(httplib::Server::HandlerWithResponse([](const Request&, Response& response) {
        if (response.has_header("Content-Type")) return Handling::Unhandled;
        if (response.status == 413 || response.status == 414) {
            AnswerErrorAndHangUp(response, ErrorCode::RequestTooLarge, "The request is too large.");
        } else {
            AnswerErrorAndHangUp(response, ErrorCode::InvalidParams, "The request could not be read.");
        }
        return Handling::Handled;
    }));
    server.set_exception_handler([](const Request&, Response& response, std::exception_ptr) {
        AnswerError(response, ErrorCode::InternalServerError, "The server could not do that.");
    });
}

std::unique_ptr<httplib::Server> MakeServer(const ListenOptions& options) {
    if (options.certificateFile.empty()) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(options.certificateFile.c_str(), options.keyFile.c_str());
    if (!server->is_valid()) throw std::runtime_error("Cannot use that certificate and key.");
    return server;
}

}  // namespace

HttpServer::HttpServer(Service& service, const ListenOptions& options) : server(MakeServer(options)) {
    server->new_task_queue = [threads = options.threads] { return new httplib::ThreadPool(threads); };
    server->set_tcp_nodelay(true);
    server->set_keep_alive_timeout(kIdleSeconds);
    server->set_keep_alive_max_count(kRequestsPerConnection);
    server->set_payload_max_length(kLargestRequest);
    AddRecoveryForm(*server, service);
    AddOperations(*server, service, options.clientAddressHeader);
    TurnAwayTheRest(*server, service, !options.recoveryFormOnly);

    Bind(options);
    listener = std::thread([this] { server->listen_after_bind(); });
    // A stop that came before this would be missed.
    while (!server->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    server->stop();
    listener.join();
}

void HttpServer::Bind(const ListenOptions& options) {
    // The library would share the port with a second server, and queue only five connections.
    int listening = -1;
    server->set_socket_options([&listening](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listening = socket;
    });
    const int port = options.port == 0 ? server->bind_to_any_port(options.host) : options.port;
    const bool bound = options.port == 0 ? port > 0 : server->bind_to_port(options.host, port);
    server->set_socket_options(nullptr);
    if (!bound || listen(listening, SOMAXCONN) != 0) {
        throw std::runtime_error(fmt::format("Cannot listen on {} port {}.", options.host, options.port));
    }
    const bool isIpv6 = options.host.find(':') != std::string::npos;
    url = fmt::format("{}://{}:{}", options.certificateFile.empty() ? "http" : "https",
                      isIpv6 ? "[" + options.host + "]" : options.host, port);
}

}  // namespace tarnwick::server
