// Multicast events: identity removal, tokens, edits while invoking, destroyed listeners.
#include <gtest/gtest.h>

#include "core/Recorder.h"
#include "platform/core/Event.h"

using namespace engine;
using namespace coretest;
using Lines = std::vector<std::string>;

namespace {

// Writes each call it hears to the journal under its own id. It holds a plain pointer, so the
// journal must outlive it; the tests declare the journal before the engine for that reason.
class Listener : public Component {
public:
    Listener(std::string id, Journal& journal) : id_(std::move(id)), journal_(&journal) {}
    void OnHit(int damage) { journal_->Add(id_ + " hit " + std::to_string(damage)); }
    void OnHeal(int amount) { journal_->Add(id_ + " heal " + std::to_string(amount)); }

private:
    std::string id_;
    Journal* journal_;
};

// Not an engine object: plain C++ listeners work too, they just are never skipped.
struct Plain {
    Journal* journal;
    void OnHit(int damage) { journal->Add("plain hit " + std::to_string(damage)); }
};

}  // namespace

TEST(Event, RemoveByIdentityTakesOutOnlyThatObjectAndMethod) {
    Journal journal;
    Engine engine;
    auto* a = SceneObject::Create("a")->AddComponent<Listener>("a", journal);
    auto* b = SceneObject::Create("b")->AddComponent<Listener>("b", journal);
    Plain plain{&journal};
    Event<int> hit;
    hit.Add(a, &Listener::OnHit);
    hit.Add(a, &Listener::OnHeal);
    hit.Add(b, &Listener::OnHit);
    hit.Add(&plain, &Plain::OnHit);
    hit.Invoke(1);
    EXPECT_EQ(journal.Take(), (Lines{"a hit 1", "a heal 1", "b hit 1", "plain hit 1"}));

    // Removal needs both the object and the method to match: a keeps its OnHeal and b keeps its
    // OnHit, which leaves two handlers.
    hit.Remove(a, &Listener::OnHit);
    hit.Remove(b, &Listener::OnHeal);  // never added: nothing happens
    hit.Remove(&plain, &Plain::OnHit);
    hit(2);
    EXPECT_EQ(journal.Take(), (Lines{"a heal 2", "b hit 2"}));
    EXPECT_EQ(hit.Count(), 2u);

    hit.Clear();
    hit(3);
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_TRUE(hit.Empty());
}

// Adding does not merge duplicates, and Remove takes out one entry per call. The three invocations
// therefore reach 2, 1 and 0 handlers, three lines in all.
TEST(Event, AddedTwiceIsCalledTwiceAndRemovedOneAtATime) {
    Journal journal;
    Engine engine;
    auto* a = SceneObject::Create("a")->AddComponent<Listener>("a", journal);
    Event<int> hit;
    hit.Add(a, &Listener::OnHit);
    hit.Add(a, &Listener::OnHit);
    hit(1);
    hit.Remove(a, &Listener::OnHit);
    hit(2);
    hit.Remove(a, &Listener::OnHit);
    hit(3);
    EXPECT_EQ(journal.Take(), (Lines{"a hit 1", "a hit 1", "a hit 2"}));
}

TEST(Event, TokensRemoveTheirOwnHandler) {
    Event<> changed;
    Lines calls;
    // A lambda has no object and method to be found by, so the token returned here is the handle
    // for removing it.
    const auto first = changed.Add([&] { calls.push_back("first"); });
    const auto second = changed.Add([&] { calls.push_back("second"); });
    EXPECT_NE(first, second);
    changed.Remove(first);
    // A spent token must match nothing; if it took out another entry, "second" would be missing
    // below.
    changed.Remove(first);  // already gone
    changed.Invoke();
    EXPECT_EQ(calls, (Lines{"second"}));
    changed.Remove(second);
    EXPECT_TRUE(changed.Empty());
}

TEST(Event, EditsDuringInvokeTakeEffectFromTheNextCall) {
    Event<int> hit;
    Lines calls;
    // Both tokens are declared before the handlers because the lambdas capture them by reference
    // and read them when called, after Add has filled them in.
    Event<int>::Token later = 0, self = 0;
    self = hit.Add([&](int n) {
        calls.push_back("self " + std::to_string(n));
        hit.Remove(self);
    });
    hit.Add([&](int n) {
        calls.push_back("remover " + std::to_string(n));
        hit.Remove(later);
        // Adding at n == 1 alone keeps the second call from adding another handler, so one "added"
        // line is expected there.
        if (n == 1) hit.Add([&](int m) { calls.push_back("added " + std::to_string(m)); });
    });
    later = hit.Add([&](int n) { calls.push_back("later " + std::to_string(n)); });

    hit.Invoke(1);  // removed while this call runs, "later" still hears it; the new handler does not
    EXPECT_EQ(calls, (Lines{"self 1", "remover 1", "later 1"}));
    calls.clear();
    // The edits made during the first call show now: "self" and "later" are gone and the added
    // handler runs last.
    hit.Invoke(2);
    EXPECT_EQ(calls, (Lines{"remover 2", "added 2"}));
}

TEST(Event, ClearDuringInvokeFinishesTheCurrentCall) {
    Event<> fired;
    int calls = 0;
    fired.Add([&] {
        ++calls;
        // The running call still reaches the second handler, which brings the count to 2. The next
        // Invoke finds no handlers and adds nothing.
        fired.Clear();
    });
    fired.Add([&] { ++calls; });
    fired.Invoke();
    fired.Invoke();
    EXPECT_EQ(calls, 2);
}

TEST(Event, HandlersOfDestroyedObjectsAreSkipped) {
    Journal journal;
    Engine engine;
    auto* a = SceneObject::Create("a")->AddComponent<Listener>("a", journal);
    SceneObject* b = SceneObject::Create("b");
    auto* listener = b->AddComponent<Listener>("b", journal);
    Event<int> hit;
    hit.Add(a, &Listener::OnHit);
    hit.Add(listener, &Listener::OnHit);
    // The whole object is destroyed here, not the listener itself; its component goes with it, and
    // the event skips the entry without any Remove.
    Destroy(b);
    hit(1);  // the destroy waits for the end of the frame
    engine.Step(kFrame);
    hit(2);
    EXPECT_EQ(journal.Take(), (Lines{"a hit 1", "b hit 1", "a hit 2"}));
}

TEST(Event, ListenerDestroyedByAnEarlierHandlerOfTheSameCallIsSkipped) {
    Journal journal;
    Engine engine;
    SceneObject* b = SceneObject::Create("b");
    auto* listener = b->AddComponent<Listener>("b", journal);
    Event<int> hit;
    // Unlike a handler removed during a call, which still hears that call, a listener destroyed
    // during it must be skipped at once, since calling it would use a dead object.
    hit.Add([&](int) { engine.DestroyNow(b); });
    hit.Add(listener, &Listener::OnHit);
    hit(1);
    EXPECT_TRUE(journal.Take().empty());
}
