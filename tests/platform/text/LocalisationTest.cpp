/*
 * Checks lookup of display texts by key in the current language, including switching, replacing,
 * falling back and logging. The tables and the chosen language are process-wide, reached through
 * static calls, so each test has to start from a reset state and leave one behind. Texts are
 * loaded per language first, then a language is selected and keys are looked up.
 */
#include "platform/text/Localisation.hpp"

#include <gtest/gtest.h>

#include "platform/engine/Log.hpp"
#include "platform/process/ProcessState.hpp"

namespace platform {
namespace {

class LocalisationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Clears what earlier tests in the same process left. The first test relies on en-US being
        // current without selecting it, although pt is loaded first here.
        ResetProcessState();
        Localisation::Load("pt", {{"menu_play", "Jogar"}, {"menu_store", "Loja"}});
        Localisation::Load("en-US", {{"menu_play", "Play"}, {"menu_store", "Store"}});
    }
    void TearDown() override { ResetProcessState(); }
};

TEST_F(LocalisationTest, TextsFollowTheLanguage) {
    EXPECT_EQ(Localisation::Language(), "en-US");
    EXPECT_EQ(Localisation::Get("menu_play"), "Play");
    Localisation::SetLanguage("pt");
    EXPECT_EQ(Localisation::Language(), "pt");
    EXPECT_EQ(Localisation::Get("menu_play"), "Jogar");
    EXPECT_EQ(Localisation::Get("menu_store"), "Loja");
}

TEST_F(LocalisationTest, AddReplacesOneText) {
    Localisation::Add("pt", "menu_play", "Começar");
    Localisation::Add("pt", "new_key", "Novo");
    Localisation::SetLanguage("pt");
    EXPECT_EQ(Localisation::Get("menu_play"), "Começar");
    EXPECT_EQ(Localisation::Get("new_key"), "Novo");
    EXPECT_TRUE(Localisation::Has("new_key"));
    // The key was added to pt only, so Has answers for the current language, not for all tables.
    Localisation::SetLanguage("en-US");
    EXPECT_FALSE(Localisation::Has("new_key"));
}

TEST_F(LocalisationTest, MissingKeyGivesTheKeyAndLogsOncePerLanguage) {
    ScopedLogCapture log;
    EXPECT_EQ(Localisation::Get("missing_key"), "missing_key");
    EXPECT_EQ(Localisation::Get("missing_key"), "missing_key");
    // Two lookups, one line. This is an ASSERT because the level check below indexes the first
    // line.
    ASSERT_EQ(log.Lines().size(), 1u) << log.Joined();
    EXPECT_TRUE(log.Contains("missing_key"));
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);

    Localisation::SetLanguage("pt");
    EXPECT_EQ(Localisation::Get("missing_key"), "missing_key");
    // The same key is reported again after the switch, so the record of reported keys is kept per
    // language.
    EXPECT_EQ(log.Lines().size(), 2u);

    // A language without any table behaves like one without the key.
    Localisation::SetLanguage("xx");
    EXPECT_EQ(Localisation::Get("menu_play"), "menu_play");
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Runs without the fixture, so it clears the shared tables itself at both ends.
TEST(LocalisationFallbacks, AnInCodeTableFillsOnlyWhatIsMissingAndEveryLanguageIsAsked) {
    Localisation::Clear();
    Localisation::Add("pt", "title", "Título carregado");
    // "title" already has a text and keeps it, while "of" had none and is filled in.
    Localisation::LoadMissing("pt", {{"title", "Título de recurso"}, {"of", "de"}});
    Localisation::LoadMissing("en-US", {{"of", "of"}});
    Localisation::SetLanguage("pt");
    EXPECT_EQ(Localisation::Get("title"), "Título carregado") << "a loaded text wins";
    EXPECT_EQ(Localisation::Get("of"), "de");
    EXPECT_TRUE(Localisation::HasInEveryLanguage("of"));
    EXPECT_FALSE(Localisation::HasInEveryLanguage("title")) << "no English text";
    Localisation::Clear();
}

}  // namespace
}  // namespace platform
