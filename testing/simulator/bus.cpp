#include "testing/simulator/bus.h"

#include "testing/simulator/adapter.h"

#include <future>

namespace sim {

namespace {

class Responder : public Node
{
public:
    explicit Responder(std::function<void(const Frame&, Node&)> handler) : m_handler(std::move(handler)) {}

private:
    void onFrame(const Frame& frame) override { m_handler(frame, *this); }

    std::function<void(const Frame&, Node&)> m_handler;
};

} // namespace

void Node::send(const Frame& frame)
{
    m_bus->carry({&frame, 1}, {.node = this});
}

Node::Timer Node::after(Clock::duration delay, Action action)
{
    return m_bus->schedule(this, delay, {}, std::move(action));
}

Node::Timer Node::every(Clock::duration period, Action action)
{
    return m_bus->schedule(this, {}, period, std::move(action));
}

void Node::cancel(Timer timer)
{
    m_bus->cancelIf([timer](const Bus::Task& task) { return task.timer == timer; });
}

Bus::Bus() : m_thread([this](std::stop_token stop) { run(stop); }) {}

Bus::~Bus() = default;

Stream Bus::stream(Pace pace, FrameMaker maker)
{
    return {pace, std::move(maker), [this](std::span<const Frame> frames) { send(frames); }};
}

Node& Bus::onFrame(std::function<void(const Frame&, Node&)> handler)
{
    return attach<Responder>(std::move(handler));
}

void Bus::adopt(std::unique_ptr<Node> node)
{
    node->m_bus = this;
    m_hasNodes = true;
    call([&] { m_nodes.emplace_back(std::move(node))->onStart(); });
}

void Bus::detach(Node& node)
{
    call([&] {
        cancelIf([&](const Task& task) { return task.owner == &node; });
        m_nodes.remove_if([&](const auto& attached) { return attached.get() == &node; });
    });
}

void Bus::call(const Node::Action& action)
{
    if (std::this_thread::get_id() == m_thread.get_id())
        return action();
    const auto task = std::make_shared<std::packaged_task<void()>>(action);
    std::future<void> done = task->get_future();
    schedule(nullptr, {}, {}, [task] { (*task)(); });
    done.get();
}

void Bus::join(Adapter& adapter)
{
    const std::lock_guard lock(m_wireMutex);
    m_adapters.push_back(&adapter);
}

void Bus::leave(Adapter& adapter)
{
    const std::lock_guard lock(m_wireMutex);
    std::erase(m_adapters, &adapter);
}

void Bus::carry(std::span<const Frame> frames, Sender sender)
{
    const std::lock_guard lock(m_wireMutex);
    for (Adapter* adapter : m_adapters) {
        for (int channel = 0; channel < adapter->channelCount(); ++channel) {
            if (adapter != sender.adapter || channel != sender.channel)
                adapter->inject(channel, frames);
        }
    }
    if (!m_hasNodes)
        return;
    schedule(nullptr, {}, {}, [this, sender, heard = std::vector(frames.begin(), frames.end())] {
        for (const Frame& frame : heard) {
            for (const auto& node : m_nodes) {
                if (node.get() != sender.node)
                    node->onFrame(frame);
            }
        }
    });
}

Node::Timer Bus::schedule(const Node* owner, Clock::duration delay, Clock::duration period, Node::Action action)
{
    const std::lock_guard lock(m_taskMutex);
    m_tasks.emplace(Clock::now() + delay,
                    Task{++m_lastTimer, owner, period, std::make_shared<Node::Action>(std::move(action))});
    m_tasksChanged.notify_one();
    return m_lastTimer;
}

void Bus::cancelIf(const std::function<bool(const Task&)>& matches)
{
    const std::lock_guard lock(m_taskMutex);
    std::erase_if(m_tasks, [&](const auto& entry) { return matches(entry.second); });
}

void Bus::run(std::stop_token stop)
{
    std::unique_lock lock(m_taskMutex);
    while (m_tasksChanged.wait(lock, stop, [this] { return !m_tasks.empty(); }) && !stop.stop_requested()) {
        const Clock::time_point due = m_tasks.begin()->first;
        if (due > Clock::now()) {
            m_tasksChanged.wait_until(lock, stop, due, [&] { return m_tasks.empty() || m_tasks.begin()->first < due; });
            continue;
        }
        const Task task = std::move(m_tasks.extract(m_tasks.begin()).mapped());
        if (task.period != Clock::duration::zero())
            m_tasks.emplace(due + task.period, task); // before it runs, so that it can cancel itself
        lock.unlock();
        (*task.action)();
        lock.lock();
    }
}

} // namespace sim
