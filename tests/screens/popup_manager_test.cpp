// The popup host on its own: the stack and the back key, the wait covers, the notch shade, the
// booster popups' choice, the banners and the pause on an application pause.

#include "screens/popup_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/platform/clock.h"
#include "engine/platform/date_time.h"
#include "engine/platform/url_opener.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/player_data.h"
#include "foundation/temp_assets.h"
#include "screens/get_coin_popup.h"
#include "screens/notch_highlight.h"
#include "screens/popup_list.h"
#include "screens/popup_setting.h"
#include "sdk/games_service.h"
#include "services/gpgs_manager.h"
#include "turn/stage_manager.h"

namespace game {
namespace {

using Journal = std::vector<std::string>;

// A popup that writes down what reaches it; the back key closes it at once.
class RecordingPopup : public PopupSetting {
 public:
  // The journal is shared, so what a popup wrote can still be read after the popup is destroyed.
  explicit RecordingPopup(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
  // One back key leaves two entries, for example "C:back" and then "C:close", because closing
  // writes its own.
  void PressedBackKey() override {
    journal_->push_back(gameObject().Name() + ":back");
    OffPopupSetting();
  }
  void OnPopupSetting() override { journal_->push_back(gameObject().Name() + ":open"); }
  void OffPopupSetting() override {
    journal_->push_back(gameObject().Name() + ":close");
    world().Destroy(&gameObject());
  }
  void OnButtonClick() override {}

 private:
  std::shared_ptr<Journal> journal_;
};

// A canvas with the host and its popup list; popups are recording templates by the list's names.
struct HostRig {
  // Builds what the host needs by hand: a canvas as its parent, the object name it is looked up
  // by, and the popup list beside it. The closing frame runs before a test opens anything.
  HostRig() {
    engine::GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& object = world.CreateObject(std::string(PopupManager::kObjectName), &canvas.transform());
    engine::RectTransform::Require(object);
    host = &object.AddComponent<PopupManager>();
    list = &object.AddComponent<PopupList>();
    host->BackKeyPop = list->Popup_GamePause;
    for (const std::string& name : {std::string("A"), std::string("B"), std::string("C"), list->Popup_GamePause,
                                    list->Popup_ItemUse, list->Popup_ItemBuy, list->Popup_Combo_Nice,
                                    list->Popup_Combo_Perfect, list->Popup_Combo_Fantastic, list->Popup_WeeklyBonus}) {
      world.RegisterTemplate(name,
                             [journal = journal](engine::GameObject& o) { o.AddComponent<RecordingPopup>(journal); });
    }
    // The wait cover has no component at all, so it can never write to the journal; only the stack
    // shows whether it is there.
    world.RegisterTemplate(list->Pop_RewardExcption, [](engine::GameObject&) {});
    world.RegisterTemplate(list->GetCoin, [](engine::GameObject& o) { o.AddComponent<GetCoinPopup>(); });
    world.Step(kFrame);
  }

  // A new popup becomes the host's last child, and the last child is the top of the stack.
  engine::GameObject* Open(const std::string& name) { return world.Instantiate(name, &host->transform()); }
  // Names from bottom to top. A popup already marked for destruction is left out, so a closed one
  // disappears from the list even before the next frame.
  std::vector<std::string> Stack() const {
    std::vector<std::string> names;
    for (int i = 0; i < host->transform().ChildCount(); ++i) {
      const engine::GameObject& child = host->transform().GetChild(i)->gameObject();
      if (!child.IsDestroyPending()) names.push_back(child.Name());
    }
    return names;
  }
  engine::InputSystem& Input() { return world.GetSystem<engine::InputSystem>(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }

  // At 0.1 s a frame, the half second between two readings of a held back key is five frames.
  static constexpr float kFrame = 0.1f;
  engine::World world;
  // Members are destroyed in reverse order, so this pointer goes before the world does. The
  // templates and popups hold copies of it, which keep the journal alive until the world is gone.
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  PopupManager* host = nullptr;
  PopupList* list = nullptr;
};

// Each step changes one thing (name, place or active state) and looks the host up again, so a
// result kept from an earlier look-up would fail.
TEST(PopupManager, TheHostIsTheActiveOneOfItsNameAndOfTwoTheFirstInTheScenesOrder) {
  engine::World world;
  engine::GameObject& early = world.CreateObject("Early");
  engine::GameObject& late = world.CreateObject("Late");
  // These cells give the later host sibling index 20 under Early, while the first has index 0
  // under Late. Comparing sibling indices alone would pick the wrong one; the order has to be
  // decided from the roots down.
  for (int i = 0; i < 20; ++i) world.CreateObject("Cell", &early.transform());
  const std::string name(PopupManager::kObjectName);
  EXPECT_EQ(PopupManager::FindOrNull(), nullptr);
  world.CreateObject("Elsewhere").AddComponent<PopupManager>();
  EXPECT_EQ(PopupManager::FindOrNull(), nullptr) << "a host under another name is not the scene's";
  PopupManager& first = world.CreateObject(name, &late.transform()).AddComponent<PopupManager>();
  EXPECT_EQ(PopupManager::FindOrNull(), &first);
  PopupManager& second = world.CreateObject(name, &early.transform()).AddComponent<PopupManager>();
  EXPECT_EQ(PopupManager::FindOrNull(), &second) << "made later, but first in the scene's order";
  // Only the parent is switched off, so the look-up must respect a host that is inactive through
  // its parent.
  early.SetActive(false);
  EXPECT_EQ(PopupManager::FindOrNull(), &first) << "an inactive host is passed over";
  late.SetActive(false);
  EXPECT_EQ(PopupManager::FindOrNull(), nullptr);
}

TEST(PopupManager, HoldingTheBackKeyClosesOnePopupEveryHalfSecondTopFirstThenOpensTheBackKeyPopup) {
  HostRig rig;
  for (const char* name : {"A", "B", "C"}) rig.Open(name);
  // With no delay left, the first frame already reads the key.
  rig.host->BackKeyDelay = 0.f;
  // The key is never released, so one press has to repeat by itself.
  rig.Input().PushKey(engine::Key::Escape, true);
  // Frames of 0.1 s: the key is read in the first frame and again every fifth one.
  std::vector<std::vector<std::string>> stacks;
  for (int frame = 0; frame < 16; ++frame) {
    rig.Frames(1);
    stacks.push_back(rig.Stack());
  }
  // Entry n is the stack after n + 1 frames: C goes at entry 0, B at 5 and A at 10, and at 15 the
  // empty stack brings the pause popup.
  EXPECT_EQ(stacks[0], (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(stacks[4], (std::vector<std::string>{"A", "B"})) << "0.4 s later nothing more";
  EXPECT_EQ(stacks[5], (std::vector<std::string>{"A"}));
  EXPECT_EQ(stacks[10], (std::vector<std::string>{}));
  EXPECT_EQ(stacks[15], (std::vector<std::string>{rig.list->Popup_GamePause}));
  // The pause popup is a recording one too, yet it adds no entry: opening it this way does not
  // call its OnPopupSetting.
  EXPECT_EQ(*rig.journal, (Journal{"C:back", "C:close", "B:back", "B:close", "A:back", "A:close"}));
}

TEST(PopupManager, AKeyTapWithinOneFrameIsABackKeyAndOnlyTheTopPopupHearsIt) {
  HostRig rig;
  rig.Open("A");
  rig.Open("B");
  rig.host->BackKeyDelay = 0.f;
  rig.Input().PushKey(engine::Key::Escape, true);
  // The release is queued before the frame runs, so the key is already up again when the frame
  // ends. Reading only the final key state would miss the tap.
  rig.Input().PushKey(engine::Key::Escape, false);
  rig.Frames(1);
  EXPECT_EQ(*rig.journal, (Journal{"B:back", "B:close"}));
  EXPECT_EQ(rig.Stack(), std::vector<std::string>{"A"});
}

// A press first takes the covers out, wherever they lie in the stack, and then looks at the top.
// With A over a cover both go in one press; with coins on top the cover goes, but A underneath
// hears nothing.
TEST(PopupManager, TheBackKeyRemovesWaitCoversAndOnlyThenReachesWhatIsLeft) {
  struct Case {
    std::string name;
    std::vector<std::string> opened;
    std::vector<std::string> afterFirst;
    Journal heard;
  };
  // This rig only supplies the popup names for the table; the cases run in rigs of their own.
  HostRig names;
  const std::string cover = names.list->Pop_RewardExcption;
  const std::string coins = names.list->GetCoin;
  const std::vector<Case> cases = {
      // The cover goes and nothing else happens; the next press opens the back-key popup.
      {"only a cover", {cover}, {}, {}},
      // The coins-gained popup has no contract: the back key passes over it.
      {"coins on top", {"A", cover, coins}, {"A", coins}, {}},
      {"a popup over a cover", {cover, "A"}, {}, {"A:back", "A:close"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HostRig rig;
    for (const std::string& name : c.opened) rig.Open(name);
    // Called directly, so neither the key's delay nor its half-second interval plays a part.
    rig.host->OnBackKey();
    rig.Frames(1);
    EXPECT_EQ(rig.Stack(), c.afterFirst);
    EXPECT_EQ(*rig.journal, c.heard);
  }
  // Two presses in a row: the first is used up by the cover, the second finds the stack empty and
  // opens the pause popup.
  HostRig rig;
  rig.Open(cover);
  rig.host->OnBackKey();
  rig.Frames(1);
  rig.host->OnBackKey();
  EXPECT_EQ(rig.Stack(), std::vector<std::string>{rig.list->Popup_GamePause});
}

TEST(PopupManager, WhileTheStageIsClearOrABoosterAnimatesTheBackKeyDoesNothing) {
  // One bool sets both flags to opposite values, so each round shows that its flag is enough alone
  // to hold the key.
  for (const bool stageClear : {true, false}) {
    HostRig rig;
    rig.Open("A");
    rig.host->SetIsStageClear(stageClear);
    rig.host->SetisItemAnimation(!stageClear);
    rig.host->BackKeyDelay = 0.f;
    rig.Input().PushKey(engine::Key::Escape, true);
    rig.Frames(3);
    if (!stageClear) rig.host->OnGamePause();  // a booster animation holds the pause button too
    EXPECT_EQ(rig.Stack(), std::vector<std::string>{"A"}) << stageClear;
    EXPECT_TRUE(rig.journal->empty()) << stageClear;
  }
}

// An empty name and a name without a template must end alike: nothing opened and the line in the
// log.
TEST(PopupManager, WithoutABackKeyPopupTheBackKeySaysSoInTheLog) {
  for (const bool templateMissing : {false, true}) {
    HostRig rig;
    if (templateMissing) {
      rig.host->BackKeyPop = "Popup_NotInThisGame";
    } else {
      rig.host->BackKeyPop.clear();
    }
    engine::LogCapture log;
    rig.host->OnBackKey();
    EXPECT_TRUE(rig.Stack().empty());
    EXPECT_TRUE(log.Contains("the back key found no popup open")) << templateMissing;
  }
}

// The count goes 1, 0, 0 (the extra release is dropped), then 1. Were it allowed to reach -1, the
// next ask would only bring it back to 0 and the shade would stay bright.
TEST(PopupManager, TheNotchShadeIsDarkWhileAPopupAsksAndNeverCountsBelowZero) {
  HostRig rig;
  engine::GameObject& shadeObject = rig.world.CreateObject("Notch");
  NotchHighlight& shade = shadeObject.AddComponent<NotchHighlight>();
  shade.image = &shadeObject.AddComponent<engine::Image>();
  shade.tutoBackground = shade.image;
  engine::GameObject& tutorial = rig.world.CreateObject("TutorialCover");
  tutorial.SetActive(false);
  shade.tutoObj = &tutorial;
  rig.host->notchHighlights.emplace_back(&shade);

  rig.host->SetNotchHighlight(true);
  // The active flag follows the call at once, but the colour is read only after a frame has run.
  rig.Frames(1);
  EXPECT_FLOAT_EQ(shade.image->color.a, 191.f / 255.f);
  rig.host->SetNotchHighlight(false);
  rig.host->SetNotchHighlight(false);
  rig.Frames(1);
  EXPECT_EQ(rig.host->notchCount, 0);
  EXPECT_FALSE(shade.isPopupActive);
  EXPECT_FLOAT_EQ(shade.image->color.a, 0.f);
  rig.host->SetNotchHighlight(true);
  EXPECT_TRUE(shade.isPopupActive) << "one ask after the extra release still darkens it";
  rig.host->SetNotchHighlight(false);
  // No popup asks any more at this point, so the darkness can come only from the tutorial object.
  tutorial.SetActive(true);
  rig.Frames(1);
  EXPECT_FLOAT_EQ(shade.image->color.a, 191.f / 255.f) << "the tutorial's cover darkens it too";
}

// Item 2 is decided by the bomb count: 0 opens the buy popup, 1 the use popup. Item 4 opens
// neither, even with a bomb held.
TEST(PopupManager, TheBoosterButtonOpensTheUsePopupWhenOneIsHeldElseTheBuyPopup) {
  engine::SettingsStore store;
  engine::SettingsStore::CurrentScope current(store);
  struct Case {
    int item;
    int bombs;
    std::vector<std::string> opened;
  };
  HostRig names;
  for (const Case& c :
       {Case{2, 0, {names.list->Popup_ItemBuy}}, Case{2, 1, {names.list->Popup_ItemUse}}, Case{4, 1, {}}}) {
    HostRig rig;
    PlayerData& player = rig.world.CreateObject("PlayerData").AddComponent<PlayerData>();
    player.SetItemBomb(c.bombs);
    rig.host->OnClickUseItem(c.item);
    EXPECT_EQ(rig.Stack(), c.opened) << c.item << " with " << c.bombs << " bombs";
  }
}

TEST(PopupManager, TheSevenDayBonusOpensOnALaterDayAndAMissedDayStartsItsWeekAgain) {
  engine::SettingsStore store;
  engine::SettingsStore::CurrentScope current(store);
  // Only year, month and day of a visit are stored, so days must be counted by the calendar and
  // not by hours: from midnight on 9 March to this moment is 39.5 hours, yet it is one day and
  // keeps the week at 4, while 8 March is two days back and resets it to 0.
  const engine::DateTime now{2026, 3, 10, 15, 30, 0};
  engine::Clock::Set(now);
  struct Case {
    const char* name;
    engine::DateTime lastVisit;  // year 0: never visited
    bool opens;
    int weekDayAfter;  // the day of the week's bonus, 4 before
  };
  for (const Case& c : {
           Case{"never visited", {0, 0, 0}, true, 4},
           Case{"visited today", {2026, 3, 10}, false, 4},
           Case{"visited yesterday", {2026, 3, 9}, true, 4},
           Case{"a day missed", {2026, 3, 8}, true, 0},
           Case{"visited 'tomorrow' (the clock went back)", {2026, 3, 11}, false, 4},
       }) {
    HostRig rig;
    PlayerData& player = rig.world.CreateObject("PlayerData").AddComponent<PlayerData>();
    player.SetDailyYear(c.lastVisit.year);
    player.SetDailyMonth(c.lastVisit.year ? c.lastVisit.month : 0);
    player.SetDailyDay(c.lastVisit.year ? c.lastVisit.day : 0);
    player.SetWeeklyXDay(4);
    // A reset of the week happens in this call, while the visit's date must stay as it was.
    EXPECT_EQ(rig.host->CallWeeklyBonus() != nullptr, c.opens) << c.name;
    EXPECT_EQ(player.WeeklyXDay(), c.weekDayAfter) << c.name;
    EXPECT_EQ(player.DailyYear(), c.lastVisit.year) << c.name << ": the date waits for the bonus to be paid";
  }
  // The clock is shared by the whole process; left fixed, it would give later tests this date. The
  // checks above are all EXPECTs, so a failed one does not skip this line.
  engine::Clock::FollowSystem();
}

// 6 and 7 have a banner each, and 8 and 12 share one, which shows that the last banner is not tied
// to a single combo.
TEST(PopupManager, ComboBannersStandUnderTheCanvasFromSixOn) {
  struct Case {
    int combo;
    std::string banner;  // empty: none
  };
  HostRig names;
  for (const Case& c : {Case{5, ""}, Case{6, names.list->Popup_Combo_Nice}, Case{7, names.list->Popup_Combo_Perfect},
                        Case{8, names.list->Popup_Combo_Fantastic}, Case{12, names.list->Popup_Combo_Fantastic}}) {
    HostRig rig;
    rig.host->OnComboPop(c.combo);
    const engine::Transform& canvas = *rig.host->transform().Parent();
    EXPECT_TRUE(rig.Stack().empty()) << c.combo << ": not on the popup stack";
    // A banner is added to the canvas after the host, so it is the last child. Without one the
    // host itself is last, which is how the case of 5 is told.
    const std::string last = canvas.GetChild(canvas.ChildCount() - 1)->gameObject().Name();
    EXPECT_EQ(last, c.banner.empty() ? std::string(PopupManager::kObjectName) : c.banner) << c.combo;
    if (!c.banner.empty()) {
      EXPECT_EQ(*rig.journal, Journal{c.banner + ":open"}) << "its set-up runs on creation";
    }
  }
}

TEST(PopupManager, AnApplicationPauseInPlayOpensThePauseOnceAndTheWaitCoverOnlyOverAnEmptyStack) {
  {
    // The inner block ends this rig, and its stage manager with it, before the second half needs a
    // scene without one.
    HostRig rig;
    rig.world.CreateObject("StageManager").AddComponent<StageManager>();
    rig.host->OnApplicationPause(true);
    // Coming back from the pause must neither close the popup nor open a second one.
    rig.host->OnApplicationPause(false);
    EXPECT_EQ(rig.Stack(), std::vector<std::string>{rig.list->Popup_GamePause});
    rig.host->ExceptionPopup();
    EXPECT_EQ(rig.Stack().size(), 1u) << "no cover over an open popup";
  }

  HostRig outsidePlay;  // no stage manager: the pause is not this scene's
  outsidePlay.host->OnApplicationPause(true);
  outsidePlay.host->ExceptionPopup();
  // The one entry shows both results: the application pause opened nothing, so the stack was still
  // empty and the cover was allowed.
  EXPECT_EQ(outsidePlay.Stack(), std::vector<std::string>{outsidePlay.list->Pop_RewardExcption});
}

TEST(PopupManager, LinksOpenTheAddressesOfTheLinksFileTheSupportMailCarriesTheDeviceAndTheAchievementsShow) {
  testing::TempAssets assets;
  // The file is written before the rig exists and has no FaceBook entry on purpose, so of the
  // three calls that follow only two open an address.
  assets.Write("settings/links", R"({"MoreGame": "https://example.org/games", "SupportMail": "help@example.org"})");
  // The list of opened addresses is static and may hold entries from earlier tests, which would
  // upset the count of 2.
  engine::UrlOpener::ClearOpened();
  engine::LogCapture log;
  PopupManager::FindOrNull();  // no host: a static look-up must not need one
  HostRig rig;
  rig.host->OnClickMoreGame();
  rig.host->FaceBookLike();  // no such entry: logged, nothing opened
  rig.host->OnClickServiceCenter();
  ASSERT_EQ(engine::UrlOpener::Opened().size(), 2u);
  EXPECT_EQ(engine::UrlOpener::Opened()[0], "https://example.org/games");
  const std::string& mail = engine::UrlOpener::Opened()[1];
  // Finding the text at position 0 means the mail starts with it. The device model and system
  // differ between machines, so only the fixed parts around them are compared.
  EXPECT_EQ(
      mail.rfind("mailto:help@example.org?subject=Lumora%20Cs%20Report&body=_____%0A%0ADevice%20Model%20%3A%20", 0), 0u)
      << mail;
  EXPECT_NE(mail.find("%0A%0ADevice%20OS%20%3A%20"), std::string::npos) << mail;
  EXPECT_TRUE(log.Contains("has no address 'FaceBook'"));

  // The achievements screen only where the games service is.
  engine::SettingsStore store;
  engine::SettingsStore::CurrentScope current(store);
  // The games service is one object for the process. It is reset here so that the count starts at
  // 0, and again at the end so that the screen shown is not carried into another test.
  sdk::GamesService::Instance().Reset();
  rig.host->OpenAchievement();
  EXPECT_EQ(sdk::GamesService::Instance().AchievementScreensShown(), 0);
  rig.world.CreateObject("GpgsManager").AddComponent<GpgsManager>();
  rig.host->OpenAchievement();
  EXPECT_EQ(sdk::GamesService::Instance().AchievementScreensShown(), 1);
  sdk::GamesService::Instance().Reset();
}

// Form encoding would turn a space into a plus sign, which a mail address link shows as a plus. A
// real plus therefore becomes %2B, while letters, digits and - . _ * stay as they are.
TEST(PopupManager, EscapeUrlWritesSpacesAsPercentTwenty) {
  EXPECT_EQ(PopupManager::EscapeURL("a b+c/d"), "a%20b%2Bc%2Fd");
  EXPECT_EQ(PopupManager::EscapeURL("Lumora-1.2_x*"), "Lumora-1.2_x*");
  // Escaping works byte by byte: one character of three UTF-8 bytes gives three escapes, and the
  // line break gives %0A.
  EXPECT_EQ(PopupManager::EscapeURL("\xED\x95\x9C\n"), "%ED%95%9C%0A");
}

// The answer is a number that reads the other way round from a bool: the listed stages give 0, the
// others 1. The second list holds direct neighbours (7 after 6, 10 before 11, 31 after 30, 1002
// after 1001), so a range that is off by one fails.
TEST(PopupManager, TheStagesThatOpenWithATutorialPopup) {
  for (const int stage : {1, 6, 11, 30, 451, 1001}) EXPECT_EQ(PopupManager::SerchTutorialStage(stage), 0) << stage;
  for (const int stage : {7, 10, 31, 1002, 2000}) EXPECT_EQ(PopupManager::SerchTutorialStage(stage), 1) << stage;
}

}  // namespace
}  // namespace game
