#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backend/Wire.h"
#include "base/Json.h"

namespace tarnwick::backend {

template <class Request>
using OnSuccess = std::function<void(const typename Request::Reply&)>;
using OnError = std::function<void(const Error&)>;

class RequestQueue;

// The game's side of the backend. Requests go out in order on a thread of their own; everything here, the callbacks
// included, belongs to the main thread.
//
//     client.Send(GetUserDataRequest{playerId}, [](const GetUserDataResult& result) { ... }, onError);
class Client {
public:
    explicit Client(std::unique_ptr<Transport> transport);
    // Drops the requests that have not gone out; see Flush.
    ~Client();

    // Exactly one of the callbacks runs, in a later Deliver. Either may be empty. A login's reply logs the client in.
    template <class Request>
    void Send(const Request& request, OnSuccess<Request> onSuccess, OnError onError);

    bool IsLoggedIn() const { return !ticket.empty(); }
    // Requests that were sent before still go out as the account that sent them.
    void ForgetLogin() { ticket.clear(); }

    // Runs the callbacks of the replies that have arrived.
    void Deliver();
    // The same, after waiting for every request sent so far. What those callbacks send is left for the next call.
    void DeliverAll();
    // Waits, at most that long, until every request has been answered. Runs no callback.
    bool Flush(double seconds);

private:
    void Enqueue(std::string path, std::string body, std::function<void(const WireReply&)> onReply);

    std::string ticket;
    std::unique_ptr<RequestQueue> queue;
};

template <class Request>
void Client::Send(const Request& request, OnSuccess<Request> onSuccess, OnError onError) {
    using Envelope = SuccessEnvelope<typename Request::Reply>;
    auto onReply = [this, onSuccess = std::move(onSuccess), onError = std::move(onError)](const WireReply& reply) {
        const auto envelope = reply.status == kStatusOk ? TryFromJson<Envelope>(reply.body) : std::nullopt;
        if (!envelope || !envelope->data) {
            if (onError) onError(ReadError(reply));
            return;
        }
        if constexpr (requires { envelope->data->SessionTicket; }) ticket = envelope->data->SessionTicket;
        if (onSuccess) onSuccess(*envelope->data);
    };
    Enqueue(Request::kPath, ToJson(request), std::move(onReply));
}

}  // namespace tarnwick::backend
