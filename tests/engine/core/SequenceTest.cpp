/*
 * Checks coroutine sequences: when a wait ends, on which clock, in what order several resume, and
 * what ends them early. Typist's sequences append words to out; the tests start them, step the
 * engine and compare out with the expected words. The fixture runs one frame after loading, so the
 * tests count from a typist that has already started. With the default frame of 1/60 s, 0.1 s is
 * six frames.
 */
#include "TestEngine.hpp"

#include "engine/core/Schema.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

class Typist : public Component {
    HC_COMPONENT(Typist)
public:
    std::vector<std::string> out;
    // word is taken by value so that the coroutine keeps its own copy; a reference could outlive
    // the caller's temporary string during the wait.
    Sequence say(std::string word, float delay) {
        co_await waitGameSeconds(delay);
        out.push_back(word);
    }
    // Has no end of its own: it runs until it is stopped or its component is destroyed.
    Sequence ticker() {
        for (;;) {
            co_await waitGameSeconds(0.1);
            out.push_back("tick");
        }
    }
    // Stops every sequence of its component, itself included, then ends at its next wait.
    Sequence quitter() {
        out.push_back("before");
        stopAllSequences();
        out.push_back("same step");
        co_await waitGameSeconds(0.1);
        out.push_back("never");
    }
    Sequence onRealTime() {
        co_await waitRealSeconds(0.5);
        out.push_back("real");
    }
    Sequence onRealTimeFor(std::string word, float delay) {
        co_await waitRealSeconds(delay);
        out.push_back(word);
    }
    // On waking, starts a follower with no wait: it runs to its first wait at once and is resumed
    // in the next frame, never in this one.
    Sequence leader() {
        co_await waitGameSeconds(0.1);
        out.push_back("leader");
        startSequence(&Typist::say, std::string("follower"), 0.0f);
    }
    void mark() { out.push_back("invoked"); }
};
// Registration is for use by name, as in startSequence("say", ...) and invoke("mark", ...). The
// other sequences are started through member pointers.
void Typist::describe(Schema<Typist>& s) {
    s.sequence("say", &Typist::say).sequence("ticker", &Typist::ticker).operation("mark", &Typist::mark);
}

class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.load([this](Scene& s) { typist = &s.createObject("t").addComponent<Typist>(); });
        t.frames(1);
    }
    testing::TestEngine t;
    Typist* typist = nullptr;
};

TEST_F(SequenceTest, WaitOfATenthEndsOnTheSixthFrameAt60Fps) {
    // Six frames of 1/60 s land right on the due time, so rounding must not push the wait into a
    // seventh frame.
    typist->startSequence(&Typist::say, std::string("done"), 0.1f);
    t.frames(5);
    EXPECT_TRUE(typist->out.empty());
    t.frames(1);
    EXPECT_EQ(typist->out, std::vector<std::string>{"done"});
}

TEST_F(SequenceTest, GameTimeWaitsHaltWhileTheClockIsStopped) {
    typist->startSequence(&Typist::say, std::string("late"), 0.5f);
    t.engine.clock().setTimeScale(0.0f);
    // These 600 frames at scale 0 count for nothing: the full 0.5 s is still to wait afterwards.
    t.seconds(10);
    EXPECT_TRUE(typist->out.empty());
    t.engine.clock().setTimeScale(1.0f);
    t.seconds(0.5);
    EXPECT_EQ(typist->out, std::vector<std::string>{"late"});
}

TEST_F(SequenceTest, RealTimeWaitsGoOnWhileTheClockIsStopped) {
    typist->startSequence(&Typist::onRealTime);
    t.engine.clock().setTimeScale(0.0f);
    t.seconds(0.5);
    EXPECT_EQ(typist->out, std::vector<std::string>{"real"});
}

TEST_F(SequenceTest, SeveralInstancesRunAtOnceInTimeOrder) {
    typist->startSequence(&Typist::say, std::string("slow"), 0.5f);
    typist->startSequence(&Typist::say, std::string("fast"), 0.2f);
    typist->startSequence(&Typist::say, std::string("fast again"), 0.2f);
    // The two at 0.2 s fall due in the same frame and resume in the order they were started.
    t.seconds(1);
    EXPECT_EQ(typist->out, (std::vector<std::string>{"fast", "fast again", "slow"}));
}

TEST_F(SequenceTest, SequencesDueInOneFrameResumeInStartOrderWhateverTheirDueTimesAndClocks) {
    typist->startSequence(&Typist::say, std::string("first, due last"), 0.4f);
    typist->startSequence(&Typist::onRealTimeFor, std::string("second, real time"), 0.3f);
    typist->startSequence(&Typist::say, std::string("third, due first"), 0.1f);
    // One frame of 0.5 s passes all three delays (0.4, 0.3 and 0.1), so they are due together;
    // ordering by due time would give the reverse.
    t.frames(1, 0.5f);
    EXPECT_EQ(typist->out, (std::vector<std::string>{"first, due last", "second, real time", "third, due first"}));
}

// Starts a sequence with no wait from its first update.
class EagerTypist : public Typist {
    HC_COMPONENT(EagerTypist)
public:
    void update() override {
        // The flag keeps later updates from starting it again.
        if (!started) startSequence(&Typist::say, std::string("from update"), 0.0f);
        started = true;
    }
    bool started = false;
};
void EagerTypist::describe(Schema<EagerTypist>&) {}

TEST_F(SequenceTest, ASequenceStartedInAFrameResumesInTheNextFrameAtTheEarliest) {
    typist->startSequence(&Typist::leader);
    auto& eager = t.scene().createObject("eager").addComponent<EagerTypist>();
    t.frames(1);
    EXPECT_TRUE(eager.out.empty()) << "started in the update phase of this frame";
    t.frames(1);
    EXPECT_EQ(eager.out, std::vector<std::string>{"from update"});
    // Frames three to six: the leader's 0.1 s ends in the sixth, where it starts the follower. The
    // follower's zero wait ends in the seventh.
    t.frames(4);
    EXPECT_EQ(typist->out, std::vector<std::string>{"leader"}) << "started while the leader resumed";
    t.frames(1);
    EXPECT_EQ(typist->out, (std::vector<std::string>{"leader", "follower"}));
}

TEST_F(SequenceTest, StoppingOneOwnerLeavesTheOthersRunning) {
    std::vector<Typist*> typists;
    for (int i = 0; i < 300; ++i)
        typists.push_back(&t.scene().createObject("t" + std::to_string(i)).addComponent<Typist>());
    for (Typist* each : typists) each->startSequence(&Typist::ticker);
    for (std::size_t i = 0; i < typists.size(); i += 2) typists[i]->stopAllSequences();
    // Stopping the even-numbered half leaves 150, counted at once without a frame.
    EXPECT_EQ(t.scene().sequences().runningCount(), 150u);
    t.seconds(0.3);
    // 0.3 s is 18 frames, with ticks in the 6th, 12th and 18th.
    for (std::size_t i = 0; i < typists.size(); ++i)
        EXPECT_EQ(typists[i]->out.size(), i % 2 == 0 ? 0u : 3u) << "typist " << i;
}

TEST_F(SequenceTest, StopAllEndsRunningSequencesButNotDelayedCalls) {
    typist->startSequence(&Typist::ticker);
    // Due at 0.25 s, after the ticks at 0.1 and 0.2 and after the stop at 0.2, which does not
    // cancel it.
    typist->invoke("mark", 0.25f);
    t.seconds(0.2);
    typist->stopAllSequences();
    t.seconds(1);
    EXPECT_EQ(typist->out, (std::vector<std::string>{"tick", "tick", "invoked"}));
}

TEST_F(SequenceTest, ASequenceThatStopsItselfFinishesItsStepAndEnds) {
    typist->startSequence(&Typist::quitter);
    t.seconds(1);
    EXPECT_EQ(typist->out, (std::vector<std::string>{"before", "same step"}));
    EXPECT_EQ(t.scene().sequences().runningCount(), 0u);
}

TEST_F(SequenceTest, SequencesEndWithTheirDestroyedComponent) {
    typist->startSequence(&Typist::ticker);
    t.scene().destroy(typist->gameObject());
    t.frames(1);
    EXPECT_EQ(t.scene().sequences().runningCount(), 0u);
    t.seconds(1); // no resumption of a destroyed coroutine (the sanitizer build checks)
}

TEST_F(SequenceTest, StartedByNameWithArgumentsAndRejectedWhenUnknown) {
    EXPECT_TRUE(typist->startSequence("say", {Value(std::string("named")), Value(0.1)}));
    EXPECT_FALSE(typist->startSequence("nope"));
    // true does not fit the string parameter. The start fails with a message that names the
    // sequence, and nothing from it reaches out.
    const Status wrong = typist->startSequence("say", {Value(true), Value(0.1)});
    EXPECT_FALSE(wrong);
    EXPECT_NE(wrong.message().find("say"), std::string::npos);
    t.seconds(0.2);
    EXPECT_EQ(typist->out, std::vector<std::string>{"named"});
}

} // namespace
} // namespace engine
