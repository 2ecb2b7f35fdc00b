/*
 * Switches the store's screens vertically and can jump straight to the clothes screen. The normal
 * path is the base's tab change, where ChangeScrollView takes the new number and swaps the screens
 * in one step; ChangeScrollViewToClothes sets the same state by hand, without the animation. Both
 * rely on the fixed child order under the panel's first child.
 */
#include "game/menus/ContentAnim.hpp"

#include "game/menus/MainMenuManager.hpp"
#include "game/store/StoreCustomClothesManager.hpp"
#include "platform/audio/AudioSystem.hpp"

#include <stdexcept>

const platform::MethodTable& ContentAnim::Methods() const {
    // The base table is passed along, so the shared switcher methods stay reachable by name.
    static const auto table = platform::MethodTable::Of<ContentAnim>(
        {
            {"animEvSoundEnterExit", &ContentAnim::animEvSoundEnterExit},
            {"ChangeScrollViewToClothes", &ContentAnim::ChangeScrollViewToClothes},
        },
        ContentSwitcher::Methods());
    return table;
}

void ContentAnim::Start() {
    gameObject()->SetActive(false);
}

void ContentAnim::OnTabPressed() {
    platform::AudioSystem::PlayOneShot("event:/UI/General/Button click", transform()->position());
}

void ContentAnim::SetScrollViewNumber() {}

void ContentAnim::ChangeScrollView() {
    // Taken at the swap itself, so the slide-out before it still moves the old screen's content.
    numberScroll = toBeActiveNumber;
    ContentSwitcher::ChangeScrollView();
}

void ContentAnim::animEvSoundEnterExit() {
    if (mainMenuScript) {
        mainMenuScript->PlayMenuEnterExitSound();
    }
}

platform::Transform* ContentAnim::Screens() const {
    return transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
}

bool ContentAnim::IsClothesStoreScreen(const platform::GameObject* screen) const {
    const platform::Transform* screens = Screens();
    return screen != nullptr && screens != nullptr && screens->childCount() > kClothesScreen &&
           screens->GetChild(kClothesScreen)->gameObject() == screen;
}

void ContentAnim::ChangeScrollViewToClothes(const std::string& category) {
    platform::Transform* screens = Screens();
    // More than 6 children guarantees that indices 1 to 4 and the tab row at 6 all exist.
    if (screens == nullptr || screens->childCount() <= kTabRow) {
        throw std::logic_error("ContentAnim: the store panel's first child holds its screens and tab row");
    }
    if (characterButtons) {
        characterButtons->SetActive(true);
    }
    for (int index = 1; index <= 4; ++index) {
        screens->GetChild(index)->gameObject()->SetActive(index == kClothesScreen);
    }
    numberScroll = kClothesScreen;
    toBeActiveNumber = kClothesScreen;
    platform::GameObject* clothes = screens->GetChild(kClothesScreen)->gameObject();
    activeScrollView = clothes;
    toBeActiveScrollView = clothes;

    // The old tab is drawn inactive first; if it is the clothes tab itself, the active drawing
    // below wins.
    lastActiveButton = activeButton;
    DrawTab(lastActiveButton.Get(), false);
    platform::Transform* tabs = screens->GetChild(kTabRow);
    if (tabs->childCount() < 2) {
        throw std::logic_error("ContentAnim: the tab row's child 1 is the clothes tab");
    }
    activeButton = tabs->GetChild(1)->gameObject();
    DrawTab(activeButton.Get(), true);
    // Both fields name the same tab, the settled state that ButtonAnimationFinished leaves too.
    lastActiveButton = activeButton;
    if (auto* store = clothes->GetComponent<StoreCustomClothesManager>()) {
        store->TypeButton(category);
    }
}
