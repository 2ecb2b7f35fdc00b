/*
 * Covers a prompt that decides when a player may be asked for a rating, from events counted in a
 * file. RecordSignificantEvent adds to the count and notes whether asking is allowed now,
 * ShouldAskNow weighs both, and SetReply either starts the count again or settles the matter for
 * good. A new prompt on the same file carries on from the earlier count and reply.
 */
#include "platform/services/LocalRatingPrompt.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/engine/Log.hpp"
#include "tests/support/TempFolder.hpp"

namespace platform::testing {
namespace {

using Reply = RatingPrompt::Reply;

class LocalRatingPromptTest : public ::testing::Test {
  protected:
    // Calls within one test share a file, so opening again stands for a restart.
    std::unique_ptr<LocalRatingPrompt> Open(int eventsBeforeAsking = 3) {
        return std::make_unique<LocalRatingPrompt>(folder_ / LocalRatingPrompt::kFileName,
                                                   LocalRatingPrompt::Options{eventsBeforeAsking});
    }
    TempFolder folder_;
};

TEST_F(LocalRatingPromptTest, AsksOnceEnoughEventsAllowedItAndOnlyWhenTheLatestDid) {
    auto prompt = Open(3);
    prompt->RecordSignificantEvent(true);
    prompt->RecordSignificantEvent(true);
    EXPECT_FALSE(prompt->ShouldAskNow()) << "two events of three";
    prompt->RecordSignificantEvent(false);
    EXPECT_FALSE(prompt->ShouldAskNow()) << "the third event did not allow asking";
    // Three events have now allowed asking and the latest is one of them, so both conditions hold.
    prompt->RecordSignificantEvent(true);
    EXPECT_TRUE(prompt->ShouldAskNow());
}

TEST_F(LocalRatingPromptTest, RemindLaterCountsAgainAndRatingOrDecliningEndsItForGood) {
    struct Case {
        Reply reply;
        bool asksAgain;
    };
    for (const Case c :
         {Case{Reply::RemindLater, true}, Case{Reply::RateNow, false}, Case{Reply::Declined, false}}) {
        // The count and the reply persist, so each reply needs its own folder or it would start
        // from the previous case's state.
        TempFolder folder;
        LocalRatingPrompt prompt(folder / LocalRatingPrompt::kFileName, {2});
        prompt.RecordSignificantEvent(true);
        prompt.RecordSignificantEvent(true);
        ASSERT_TRUE(prompt.ShouldAskNow());
        ScopedLogCapture log;
        prompt.SetReply(c.reply);
        EXPECT_FALSE(prompt.ShouldAskNow()) << "no second question right after a reply";
        prompt.RecordSignificantEvent(true);
        // One event after the reply is still short of the two required, even for RemindLater.
        EXPECT_FALSE(prompt.ShouldAskNow());
        prompt.RecordSignificantEvent(true);
        EXPECT_EQ(prompt.ShouldAskNow(), c.asksAgain) << static_cast<int>(c.reply);
        if (c.reply == Reply::RateNow) {
            EXPECT_TRUE(log.Contains("no store to open")) << "rate now says why nothing opens";
        }
    }
}

TEST_F(LocalRatingPromptTest, ItsCountAndTheReplySurviveARestart) {
    {
        auto prompt = Open(3);
        prompt->RecordSignificantEvent(true);
        prompt->RecordSignificantEvent(true);
    }
    {
        auto prompt = Open(3);
        EXPECT_EQ(prompt->EventsCounted(), 2);
        prompt->RecordSignificantEvent(true);
        ASSERT_TRUE(prompt->ShouldAskNow()) << "the events before the restart count";
        prompt->SetReply(Reply::Declined);
    }
    auto prompt = Open(3);
    // Five events exceed the threshold of three, so the stored reply is what holds the question
    // back.
    for (int i = 0; i < 5; ++i) {
        prompt->RecordSignificantEvent(true);
    }
    EXPECT_FALSE(prompt->ShouldAskNow()) << "a player who declined is never asked again";
    EXPECT_TRUE(prompt->Settled());
}

TEST_F(LocalRatingPromptTest, NeedsAtLeastOneEventBeforeAsking) {
    // Open does nothing but construct the prompt, so a count of zero is refused before any event
    // is recorded.
    EXPECT_THROW(Open(0), std::logic_error);
}

}  // namespace
}  // namespace platform::testing
