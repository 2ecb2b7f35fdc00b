/*
 * Keeps the wardrobe grid in step with what the economy says the player owns. Setup loads the
 * cloth records, makes a tile for each owned cloth and selects the first category; after that
 * TypeButton sets the category flags and RespawnTabs lays out the matching tiles and parks the
 * rest. Balance events only queue ids in newClothes, and CheckForNewClothes later turns the queue
 * into tiles. No list of tiles is kept: they are looked up under the content when needed, so its
 * children are the record of which cloths have one.
 */
#include "game/store/MainCustomClothesManager.hpp"

#include "game/menus/ContentAnim.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/store/CustomClothMainTabScript.hpp"
#include "game/store/StoreAssets.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/services/Economy.hpp"
#include "platform/text/NumberFormat.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// Half the distance between two columns: column centres lie at odd multiples of it, 130, 390, 650,
// before inicialPosition is added.
constexpr float kColumnWidth = 130.0f;
constexpr float kContentMargin = 100.0f;
constexpr float kUpperRowY = 145.0f;
constexpr float kLowerRowY = -120.0f;
constexpr float kTileScale = 0.85f;
// Where a tile waits while its category is not shown.
constexpr platform::Vector3 kParked{-1500.0f, -500.0f, 0.0f};
// Where the empty-category notice sits in the content.
constexpr platform::Vector3 kNoticePlace{380.0f, 12.0f, -1.5f};
// The scroll speed that reads as full speed for the scroll sound, content units per frame.
constexpr float kFullScrollSpeed = 50.0f;
// The rope texture moves by one whole uv unit for each 200 units scrolled.
constexpr float kRopeOffsetPerUnit = 1.0f / 200.0f;

// Turning the exception into 0 lets the loops over tiles and ids go on past an id the economy does
// not know.
int Balance(const std::string& id) {
    try {
        return platform::Economy::GetItemBalance(id);
    } catch (const platform::VirtualItemNotFoundException&) {
        // A catalogue without this cloth: the player cannot own it.
        return 0;
    }
}

}  // namespace

float MainCustomClothesManager::GetPositionX(int position) const {
    // Positions count from 1. An even position takes the column of the odd one before it, so 3 and
    // 4 both give 3 * 130 = 390.
    const int column = position % 2 == 1 ? position : position - 1;
    return static_cast<float>(column) * kColumnWidth + static_cast<float>(inicialPosition);
}

float MainCustomClothesManager::GetPositionY(int position) {
    return position % 2 == 1 ? kUpperRowY : kLowerRowY;
}

float MainCustomClothesManager::ContentWidth(int tiles) {
    // Leaves at least 100 units after the last column's centre: 5 tiles give 750 with that centre
    // at 650, 4 tiles give 620 with it at 390. inicialPosition is not counted in.
    return static_cast<float>(tiles) * kColumnWidth + kContentMargin;
}

void MainCustomClothesManager::SetContentWidth(float width) {
    if (content) {
        content->SetSizeDelta({width, 0.0f});
    }
}

void MainCustomClothesManager::Setup() {
    // Every change of every good comes here from now on, also while the wardrobe is switched off.
    goodBalanceChanged_ = platform::Economy::goodBalanceChanged().Subscribe(
        [this](const platform::VirtualItem& good, int balance, int amountAdded) {
            OnClothBought(good, balance, amountAdded);
        });
    // The queue starts empty because the loop below already makes tiles for whatever is owned at
    // this point.
    newClothes.clear();
    allCloths.clear();
    for (const platform::VirtualCategory* category :
         {&StoreAssets::CC_CHEST_CATEGORY, &StoreAssets::CC_EYES_CATEGORY, &StoreAssets::CC_HEAD_CATEGORY,
          &StoreAssets::CC_MOUTH_CATEGORY, &StoreAssets::CC_PAW_L_CATEGORY,
          &StoreAssets::CC_PAW_R_CATEGORY}) {
        for (const std::string& id : category->itemIds) {
            try {
                // The record is JSON held in the item's description. Just a missing item is
                // skipped; any other exception, such as one thrown by FromJson, ends Setup.
                allCloths.emplace_back(id, Models::CustomClothInfo::FromJson(
                                               platform::Economy::GetItemByItemId(id).description));
            } catch (const platform::VirtualItemNotFoundException&) {
                // Not in this catalogue: nothing to show.
            }
        }
    }
    for (const Cloth& entry : allCloths) {
        // One tile per cloth, however often the catalogue lists it.
        if (Balance(entry.first) >= 1 && !HasTile(entry.first)) {
            createClothButton(entry.first);
        }
    }
    SetContentWidth(ContentWidth(lastClothButtonPosition));
    // TypeButton returns early when the flag of the asked category is already set, so a flag
    // preset in the scene would make the first layout be skipped.
    std::fill(buttonTypeValid.begin(), buttonTypeValid.end(), false);
    TypeButton("Eyes");
    // Set after the selection above, which therefore stays silent on the first run.
    sound = true;
    RefreshNewClothesCount();
    gameObject()->SetActive(true);
}

void MainCustomClothesManager::createClothButton(const std::string& id) {
    if (!tileTemplate) {
        throw std::logic_error("MainCustomClothesManager needs its tile template");
    }
    // Numbers grow by one per tile made, whatever its category. The place worked out from them is
    // provisional, as RespawnTabs numbers the tiles it shows afresh.
    lastClothButtonPosition += 1;
    const int n = lastClothButtonPosition;
    platform::Transform* holder = content ? content->transform() : transform();
    platform::GameObject* made = platform::Object::Instantiate(tileTemplate, holder);
    auto* tile = made->GetComponent<CustomClothMainTabScript>();
    if (tile == nullptr) {
        throw std::logic_error("MainCustomClothesManager: a tile carries a CustomClothMainTabScript");
    }
    tile->storeCustomClothesScript = this;
    tile->RearrangeTabs(id, holder, {GetPositionX(n), GetPositionY(n), 0.0f},
                        n % 2 == 0 ? redishTab : nullptr, persistentDataManager.Get());
    made->transform()->localScale = {kTileScale, kTileScale, kTileScale};
    tile->colorPickObj = colorPickObj;
    tile->Animator = MainAnimator;
    tile->canvas = canvas;
}

std::vector<CustomClothMainTabScript*> MainCustomClothesManager::Tiles() const {
    std::vector<CustomClothMainTabScript*> tiles;
    if (!content) {
        return tiles;
    }
    const platform::Transform* holder = content->transform();
    // Looks at direct children alone, so a tile has to stay right under the content to be found,
    // laid out or refreshed. Children without the tile script are passed over.
    for (int i = 0; i < holder->childCount(); ++i) {
        if (auto* tile = holder->GetChild(i)->GetComponent<CustomClothMainTabScript>()) {
            tiles.push_back(tile);
        }
    }
    return tiles;
}

bool MainCustomClothesManager::HasTile(const std::string& id) const {
    const std::vector<CustomClothMainTabScript*> tiles = Tiles();
    return std::any_of(tiles.begin(), tiles.end(),
                       [&id](const CustomClothMainTabScript* tile) { return tile->clothId == id; });
}

const MainCustomClothesManager::Cloth* MainCustomClothesManager::FindCloth(const std::string& id) const {
    // The pointer leads into allCloths and holds until that vector changes; null means the id is
    // not a known cloth.
    const auto found = std::find_if(allCloths.begin(), allCloths.end(),
                                    [&id](const Cloth& entry) { return entry.first == id; });
    return found == allCloths.end() ? nullptr : &*found;
}

void MainCustomClothesManager::TypeButton(const std::string& category) {
    if (sound) {
        platform::AudioSystem::PlayOneShot("event:/UI/General/Change_category", transform()->position());
    }
    // "PawL" also sets the flag after its own, which is "PawR"'s.
    const bool pawLLast = !buttonTypeName.empty() && buttonTypeName.back() == "PawL";
    if (buttonTypeValid.size() < buttonTypeName.size() + (pawLLast ? 1 : 0)) {
        throw std::logic_error(
            "MainCustomClothesManager: one flag per category name, and one after \"PawL\"");
    }
    for (std::size_t i = 0; i < buttonTypeName.size(); ++i) {
        const std::string& name = buttonTypeName[i];
        // For a category other than "PawL" the matching flag is set and the rest are cleared. A
        // name that is not in the list clears them all, leaves activeCloth as it was and so ends
        // in an empty grid.
        if (category != "PawL") {
            if (name == category) {
                if (buttonTypeValid[i]) {
                    return;
                }
                buttonTypeValid[i] = true;
                activeCloth = category;
            } else {
                buttonTypeValid[i] = false;
            }
        } else if (name == "PawL") {
            if (buttonTypeValid[i]) {
                return;
            }
            buttonTypeValid[i] = true;
            // Both paws are one choice: with "PawL" at index 4, flags 4 and 5 are set. The size
            // check above keeps i + 1 in range.
            buttonTypeValid[i + 1] = true;
            activeCloth = "PawL";
        } else if (name != "PawR") {
            // "PawR" is left out of the clearing, which would otherwise undo the flag its
            // neighbour has just set.
            buttonTypeValid[i] = false;
        }
    }
    // The layout and the colours both read the flags, so they wait until the loop has settled all
    // of them.
    RespawnTabs();
    ChangeButtonColors();
    WillBecomeActive();
}

bool MainCustomClothesManager::VerifyIfTypeIsValid(const std::string& type) const {
    for (std::size_t i = 0; i < buttonTypeName.size() && i < buttonTypeValid.size(); ++i) {
        // Two flags can be set at once for the paws, so a set flag with another name does not end
        // the search.
        if (buttonTypeValid[i] && buttonTypeName[i] == type) {
            return true;
        }
    }
    return false;
}

void MainCustomClothesManager::RespawnTabs() {
    // The notice goes back beside the content first, so it hangs under the content just while the
    // shown category is empty.
    if (notAvailableText && notAvailableText->activeSelf()) {
        notAvailableText->SetActive(false);
        if (content && content->transform()->parent() != nullptr) {
            notAvailableText->transform()->SetParent(content->transform()->parent(), true);
        }
    }
    SetContentWidth(0.0f);
    int k = 0;
    for (CustomClothMainTabScript* tile : Tiles()) {
        // The balance is asked again at each layout: a tile whose cloth is no longer owned is
        // parked, not destroyed, and returns if the balance does.
        if (VerifyIfTypeIsValid(tile->cloth.Type.value_or("")) && Balance(tile->clothId) >= 1) {
            // k numbers just the tiles shown, which closes the gaps: the made tiles 2, 5 and 9
            // become 1, 2 and 3, at x 130, 130 and 390 plus inicialPosition. The tab sprite is set
            // again below because a tile may change rows this way.
            k += 1;
            tile->transform()->localPosition = {GetPositionX(k), GetPositionY(k), 0.0f};
            tile->SetTabSprite(k % 2 == 1 ? normalTab : redishTab);
            tile->outOfView = false;
        } else {
            tile->transform()->localPosition = kParked;
            tile->outOfView = true;
        }
    }
    SetContentWidth(ContentWidth(k));
    if (k == 0 && notAvailableText && content) {
        notAvailableText->SetActive(true);
        notAvailableText->transform()->SetParent(content->transform(), false);
        // Through its rect: the layout would read a bare local position against the old parent.
        if (auto* rect = platform::RectTransform::Of(notAvailableText.Get())) {
            rect->SetAnchoredPosition({kNoticePlace.x, kNoticePlace.y});
        }
        notAvailableText->transform()->localPosition = kNoticePlace;
    }
}

void MainCustomClothesManager::ChangeButtonColors() {
    for (std::size_t i = 0; i < buttons.size() && i < buttonTypeValid.size(); ++i) {
        platform::GameObject* button = buttons[i].Get();
        if (button == nullptr || button->transform()->childCount() == 0) {
            continue;
        }
        if (auto* image = button->transform()->GetChild(0)->GetComponent<platform::Image>()) {
            // With "PawL" selected the buttons of both paws get the selected colour, since both
            // flags are set.
            image->color = buttonColors[buttonTypeValid[i] ? 0 : 1];
        }
    }
}

void MainCustomClothesManager::WillBecomeActive() {
    // The list starts at its left end again. (The canvas sits on a camera plane, so a world x would
    // mean nothing on screen: the content's own anchored start is the place.)
    if (content) {
        content->SetAnchoredPosition({0.0f, content->anchoredPosition().y});
        // Taking the new x as the previous one keeps the jump to the start from counting as
        // scrolling in the next Update.
        rpmTemp = content->transform()->localPosition.x;
    }
}

void MainCustomClothesManager::UpdateTabs() {
    for (CustomClothMainTabScript* tile : Tiles()) {
        tile->updateTab();
    }
}

void MainCustomClothesManager::OnClothBought(const platform::VirtualItem& good, int balance,
                                             int amountAdded) {
    (void)balance;
    (void)amountAdded;
    // The event comes for all goods; those that are not in the cloth list built by Setup are
    // dropped here.
    if (FindCloth(good.itemId) == nullptr) {
        return;
    }
    // A cloth already on the grid or already waiting would give it a second tile.
    if (HasTile(good.itemId) ||
        std::find(newClothes.begin(), newClothes.end(), good.itemId) != newClothes.end()) {
        return;
    }
    // Just the id is queued and the balance is not looked at: CheckForNewClothes asks for it again
    // before it makes a tile.
    newClothes.push_back(good.itemId);
    RefreshNewClothesCount();
}

void MainCustomClothesManager::RefreshNewClothesCount() {
    if (!clothesSticker) {
        return;
    }
    if (newClothes.empty()) {
        clothesSticker->SetActive(false);
        return;
    }
    clothesSticker->SetActive(true);
    const platform::Transform* sticker = clothesSticker->transform();
    if (sticker->childCount() > 1) {
        if (auto* label = sticker->GetChild(1)->GetComponent<platform::Text>()) {
            label->text = platform::FormatInt(static_cast<int>(newClothes.size()));
        }
    }
}

void MainCustomClothesManager::CheckForNewClothes() {
    if (newClothes.empty()) {
        return;
    }
    for (const std::string& id : newClothes) {
        // The cloth may have been lost since it was queued, so ownership is checked now.
        if (Balance(id) > 0 && !HasTile(id)) {
            createClothButton(id);
        }
    }
    SetContentWidth(ContentWidth(lastClothButtonPosition));
    // Cleared after the loop, so an exception from createClothButton leaves the ids waiting. On
    // the next call HasTile skips those that already got their tile.
    newClothes.clear();
    UpdateTabs();
    RefreshNewClothesCount();
}

void MainCustomClothesManager::CallClothesStore() {
    if (!storeScript) {
        platform::Log::Warning("MainCustomClothesManager: the store has no clothes screen to open on {}",
                               activeCloth);
        return;
    }
    storeScript->ChangeScrollViewToClothes(activeCloth);
}

void MainCustomClothesManager::PlayButtonAnim(const std::string& state) {
    if (MainAnimator) {
        MainAnimator->Play(state);
    }
}

void MainCustomClothesManager::Update() {
    if (!inClothes || !content) {
        return;
    }
    const float x = content->transform()->localPosition.x;
    // The content's x is used directly as degrees, so 360 units of scrolling turn the gear once.
    rot.z = x;
    if (cog1) {
        cog1->transform()->localRotation = platform::Quaternion::Euler(rot);
    }
    offset.x = x * kRopeOffsetPerUnit;
    if (rope) {
        rope->uvRect.x = offset.x;
    }
    if (mainMenu) {
        // The distance moved since the last frame becomes a value from 0 to 1 in either direction:
        // 25 units give 0.5, and 50 or more give 1.
        mainMenu->SetScrollSoundEffectParam(
            platform::Mathf::Clamp(std::fabs(x - rpmTemp), 0.0f, kFullScrollSpeed) / kFullScrollSpeed);
    }
    // Stored last, because the speed above needs the x of the frame before.
    rpmTemp = x;
}

const platform::MethodTable& MainCustomClothesManager::Methods() const {
    // Ties the names to the methods for calls made by name; a method renamed here must keep its
    // string or those calls no longer find it.
    static const auto table = platform::MethodTable::Of<MainCustomClothesManager>({
        {"TypeButton", &MainCustomClothesManager::TypeButton},
        {"UpdateTabs", &MainCustomClothesManager::UpdateTabs},
        {"CheckForNewClothes", &MainCustomClothesManager::CheckForNewClothes},
        {"CallClothesStore", &MainCustomClothesManager::CallClothesStore},
        {"PlayButtonAnim", &MainCustomClothesManager::PlayButtonAnim},
        {"WillBecomeActive", &MainCustomClothesManager::WillBecomeActive},
    });
    return table;
}
