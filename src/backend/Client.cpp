/*
 * Hands requests to a queue that owns the transport, and runs their callbacks only when asked to
 * deliver.
 */
#include "backend/Client.h"

#include "backend/RequestQueue.h"

namespace tarnwick::backend {

Client::Client(std::unique_ptr<Transport> transport) : queue(std::make_unique<RequestQueue>(std::move(transport))) {}

// Defined here because `unique_ptr` needs the complete `RequestQueue` to delete it.
Client::~Client() = default;

void Client::Enqueue(std::string path, std::string body, std::function<void(const WireReply&)> onReply) {
    queue->Push({std::move(path), ticket, std::move(body)}, std::move(onReply));
}

void Client::Deliver() { queue->Deliver(); }

void Client::DeliverAll() {
    queue->WaitUntilAnswered();
    Deliver();
}

bool Client::Flush(double seconds) { return queue->WaitUntilAnswered(seconds); }

}  // namespace tarnwick::backend
