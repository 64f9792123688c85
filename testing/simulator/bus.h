#pragma once

#include "testing/simulator/stream.h"

#include <condition_variable>
#include <list>
#include <map>
#include <memory>
#include <mutex>

namespace sim {

class Adapter;
class Bus;

/// A scripted participant of the bus, such as an ECU. Its handlers and timers all run on the bus's thread, so its
/// state needs no lock; other threads reach that state through Bus::call.
class Node
{
public:
    using Action = std::function<void()>;
    using Timer = std::uint64_t;

    virtual ~Node() = default;

    // These are usable from onStart() on, not in a constructor.
    void send(const Frame& frame);
    Timer after(Clock::duration delay, Action action);
    /// Runs the action at once and then every period, without drift.
    Timer every(Clock::duration period, Action action);
    void cancel(Timer timer);

protected:
    virtual void onStart() {}
    /// Gets every frame on the bus but the node's own.
    virtual void onFrame(const Frame&) {}

private:
    friend class Bus;
    Bus* m_bus = nullptr;
};

/// Joins adapters and nodes. It must outlive its adapters and streams, and whatever its nodes refer to must outlive it.
class Bus
{
public:
    Bus();
    ~Bus();

    /// Puts frames on the bus as a stranger would. They have reached the adapters when the call returns.
    void send(const Frame& frame) { send({&frame, 1}); }
    void send(std::span<const Frame> frames) { carry(frames, {}); }
    Stream stream(Pace pace, FrameMaker maker);

    /// Creates a node, which the bus owns, and starts it.
    template <typename NodeType, typename... Arguments>
    NodeType& attach(Arguments&&... arguments)
    {
        auto node = std::make_unique<NodeType>(std::forward<Arguments>(arguments)...);
        NodeType& result = *node;
        adopt(std::move(node));
        return result;
    }
    /// Attaches a node that only reacts to frames.
    Node& onFrame(std::function<void(const Frame&, Node&)> handler);
    /// Destroys a node with its timers. Not for the node's own handlers.
    void detach(Node& node);
    /// Runs the action on the bus's thread, once the nodes have seen every earlier frame, and waits for it.
    void call(const Node::Action& action);

private:
    friend class Adapter;
    friend class Node;

    struct Sender {
        const Node* node = nullptr;
        const Adapter* adapter = nullptr;
        int channel = 0;
    };
    struct Task {
        Node::Timer timer;
        const Node* owner;
        Clock::duration period; // zero: once
        std::shared_ptr<Node::Action> action;
    };

    void join(Adapter& adapter);
    void leave(Adapter& adapter);
    void carry(std::span<const Frame> frames, Sender sender);
    void adopt(std::unique_ptr<Node> node);
    Node::Timer schedule(const Node* owner, Clock::duration delay, Clock::duration period, Node::Action action);
    void cancelIf(const std::function<bool(const Task&)>& matches);
    void run(std::stop_token stop);

    std::mutex m_wireMutex; // one sender at a time, so that everyone sees the same order
    std::vector<Adapter*> m_adapters;

    std::list<std::unique_ptr<Node>> m_nodes; // the bus's thread only
    std::atomic<bool> m_hasNodes = false;

    std::mutex m_taskMutex;
    std::condition_variable_any m_tasksChanged;
    std::multimap<Clock::time_point, Task> m_tasks;
    Node::Timer m_lastTimer = 0;
    std::jthread m_thread;
};

} // namespace sim
