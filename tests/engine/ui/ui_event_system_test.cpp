/*
 * Drives pointer and text input through whole world steps and checks which widget, or which board
 * piece underneath, receives it. Most tests build a UiRig, add canvases and buttons to it, and
 * send input with Pointer or Tap, which step the world themselves. Results come back through the
 * click counts, the shared journal of handler calls and the widgets' selection states. Positions
 * are screen pixels with y growing upwards, so a rectangle centred on its canvas has its middle at
 * (270, 480).
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using testing::AddCanvas;
using testing::AddRect;
using testing::RectPlacement;
using Journal = std::vector<std::string>;

constexpr float kFrame = 1.f / 60.f;

// Writes "<object>:<event>" for the interface events it takes.
class UiRecorder : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerClickHandler {
 public:
  // Recorders in one rig share a journal, so a single vector shows the order of events across
  // different objects.
  explicit UiRecorder(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
  void OnPointerEnter(const PointerEventData&) override { Write("enter"); }
  void OnPointerExit(const PointerEventData&) override { Write("exit"); }
  void OnPointerDown(const PointerEventData&) override { Write("down"); }
  void OnPointerUp(const PointerEventData&) override { Write("up"); }
  void OnPointerClick(const PointerEventData& event) override {
    Write("click");
    // Kept after the event because the test reads it once the tap is over.
    pressCamera = event.pressEventCamera.Get();
  }
  Camera* pressCamera = nullptr;

 private:
  void Write(const char* event) { journal_->push_back(gameObject().Name() + ":" + event); }
  std::shared_ptr<Journal> journal_;
};

// A board piece under the interface: a collider at the scene origin (screen pixel 270, 480).
class BoardPiece : public Component {
 public:
  explicit BoardPiece(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
  void OnMouseDown() override { journal_->push_back("board:down"); }
  void OnMouseUpAsButton() override { journal_->push_back("board:tap"); }

 private:
  std::shared_ptr<Journal> journal_;
};

// A 540 x 960 screen, a main camera with 96 pixels a unit, and an event system.
struct UiRig {
  // Member order matters: input, camera and events are initialised from world, so they must follow
  // it. The journal and the click counts come before world and are therefore destroyed after it,
  // which keeps them valid while components and listeners are torn down.
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  // A button gets an entry on its first click, so comparing the whole map also proves that no
  // other button was clicked. Reading a missing name with [] yields 0.
  std::map<std::string, int> clicks;
  World world;
  InputSystem& input = world.GetSystem<InputSystem>();
  Camera& camera = MakeCamera();
  EventSystem& events = world.CreateObject("EventSystem").AddComponent<EventSystem>();

  Camera& MakeCamera() {
    GameObject& eye = world.CreateObject("Main Camera");
    eye.SetTag(Camera::kMainCameraTag);
    eye.transform().SetPosition({0.f, 0.f, -10.f});
    return eye.AddComponent<Camera>();
  }
  // The Image gives the button a graphic that the pointer can hit. The listener captures this rig
  // by pointer and the name by value, so the rig must not be copied or moved once it has a button.
  Button& MakeButton(const std::string& name, Transform& parent, const RectPlacement& layout) {
    RectTransform& rect = AddRect(world, name, &parent, layout);
    rect.gameObject().AddComponent<Image>();
    Button& button = rect.gameObject().AddComponent<Button>();
    button.onClick.AddListener([this, name] { ++clicks[name]; });
    return button;
  }
  void MakeBoardPiece() {
    GameObject& piece = world.CreateObject("Piece");
    piece.AddComponent<BoxCollider2D>();
    piece.AddComponent<BoardPiece>(journal);
  }
  // Sends one pointer sample and runs one frame, so each phase is handled before the next one is
  // queued.
  void Pointer(PointerPhase phase, Vector2 at) {
    input.PushPointer({phase, at});
    world.Step(kFrame);
  }
  void Tap(Vector2 at) {
    Pointer(PointerPhase::Down, at);
    Pointer(PointerPhase::Up, at);
  }
};

// Two 200 x 200 buttons over the middle of the screen, one on each canvas.
TEST(EventSystem, ClickReachesOnlyTheTopmostButton) {
  struct Case {
    const char* name;
    int hudOrder;
    int popupOrder;
    bool popupBlocksRaycasts;
    bool popupImageIsTarget;
    const char* clicked;
  };
  for (const Case& c : {
           Case{"higher sort order wins though created first", 0, 5, true, true, "Popup Button"},
           Case{"lower sort order loses", 7, 5, true, true, "Hud Button"},
           Case{"same order: the later canvas is on top", 0, 0, true, true, "Hud Button"},
           Case{"a canvas group that lets the pointer through", 0, 5, false, true, "Hud Button"},
           Case{"an image that is no raycast target", 0, 5, true, false, "Hud Button"},
       }) {
    // A fresh rig for each case keeps clicks, selection and canvases from carrying over.
    UiRig rig;
    // Popup is created first in every case. With equal orders Hud wins as the later canvas, so a
    // Popup win can come only from its higher order.
    Canvas& popup = AddCanvas(rig.world, "Popup", c.popupOrder);
    Canvas& hud = AddCanvas(rig.world, "Hud", c.hudOrder);
    Button& popupButton = rig.MakeButton("Popup Button", popup.transform(), {.sizeDelta = {200.f, 200.f}});
    rig.MakeButton("Hud Button", hud.transform(), {.sizeDelta = {200.f, 200.f}});
    popup.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = c.popupBlocksRaycasts;
    // Switches off the graphic and leaves the Button itself enabled: without a raycast target the
    // pointer does not find the button and goes on to the one below.
    popupButton.gameObject().GetComponent<Image>()->raycastTarget = c.popupImageIsTarget;

    // Both buttons span x 170 to 370 and y 380 to 580, so this point lies inside each of them.
    rig.Tap({300.f, 500.f});

    EXPECT_EQ(rig.clicks, (std::map<std::string, int>{{c.clicked, 1}})) << c.name;
  }
}

TEST(EventSystem, LaterSiblingAndOverridingNestedCanvasDrawOnTop) {
  UiRig rig;
  Canvas& hud = AddCanvas(rig.world, "Hud", 0);
  Canvas& popup = AddCanvas(rig.world, "Popup", 5);
  rig.MakeButton("Under", hud.transform(), {.sizeDelta = {200.f, 200.f}});
  // Covers exactly the same area as Under, so only the sibling order can decide between them.
  rig.MakeButton("Over", hud.transform(), {.sizeDelta = {200.f, 200.f}});
  rig.MakeButton("Popup Button", popup.transform(), {.anchoredPosition = {0.f, 300.f}, .sizeDelta = {200.f, 200.f}});
  RectTransform& banner = AddRect(rig.world, "Banner", &hud.transform(), {.anchoredPosition = {0.f, 300.f}});
  Canvas& bannerCanvas = banner.gameObject().AddComponent<Canvas>();
  // Banner sits inside Hud, whose order is 0, yet must beat Popup at 5. Overriding makes its own
  // order of 10 count.
  bannerCanvas.overrideSorting = true;
  bannerCanvas.sortingOrder = 10;
  rig.MakeButton("Banner Button", banner.transform(), {.sizeDelta = {200.f, 200.f}});

  rig.Tap({270.f, 480.f});
  // 480 + 300 = 780 is the centre of both Popup Button and Banner Button.
  rig.Tap({270.f, 780.f});

  EXPECT_EQ(rig.clicks, (std::map<std::string, int>{{"Over", 1}, {"Banner Button", 1}}));
}

TEST(EventSystem, PressOnEmptyInterfaceFallsThroughToTheBoard) {
  struct Case {
    Vector2 tap;
    int buttonClicks;
    Journal board;
  };
  for (const Case& c : {
           Case{{270.f, 480.f}, 0, {"board:down", "board:tap"}},  // the board piece, no button there
           Case{{270.f, 900.f}, 1, {}},                           // the button at the top takes it
       }) {
    UiRig rig;
    rig.MakeBoardPiece();
    Canvas& hud = AddCanvas(rig.world, "Hud");
    // A full-screen panel that is not a target, and a button along the top.
    AddRect(rig.world, "Panel", &hud.transform(), {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f}, .sizeDelta = {}})
        .gameObject()
        .AddComponent<Image>()
        .raycastTarget = false;
    // Anchored to the top edge at full width and 120 pixels high, the button covers y 840 to 960:
    // a tap at 900 hits it and one at 480 does not.
    rig.MakeButton("Pause", hud.transform(),
                   {.anchorMin = {0.f, 1.f}, .anchorMax = {1.f, 1.f}, .pivot = {0.5f, 1.f}, .sizeDelta = {0.f, 120.f}});

    rig.Tap(c.tap);

    EXPECT_EQ(rig.clicks["Pause"], c.buttonClicks) << c.tap.y;
    // Checks the other side of the same tap: a press that the button takes must leave no trace on
    // the board.
    EXPECT_EQ(*rig.journal, c.board) << c.tap.y;
  }
}

TEST(EventSystem, AButtonScaledToNothingTakesNoPress) {
  // A pop-in that has not begun (scale 0) must not catch presses meant for the board below.
  UiRig rig;
  rig.MakeBoardPiece();
  Canvas& hud = AddCanvas(rig.world, "Hud");
  // Even at full size the button would cover only x 445 to 495, so the tap at 270 is outside it
  // either way. At scale 0 its four corners fall on one point, and an inside test based on the
  // signs of the edges could then accept every point on the screen. This case guards against that.
  Button& hidden =
      rig.MakeButton("Offer", hud.transform(), {.anchoredPosition = {200.f, 0.f}, .sizeDelta = {50.f, 50.f}});
  hidden.transform().SetLocalScale({0.f, 0.f, 1.f});

  rig.Tap({270.f, 480.f});

  EXPECT_EQ(rig.clicks["Offer"], 0);
  EXPECT_EQ(*rig.journal, (Journal{"board:down", "board:tap"}));
}

TEST(EventSystem, ButtonOverTheBoardKeepsTheWholePressFromIt) {
  UiRig rig;
  rig.MakeBoardPiece();
  Canvas& hud = AddCanvas(rig.world, "Hud");
  rig.MakeButton("Booster", hud.transform(), {.sizeDelta = {50.f, 50.f}});

  rig.Pointer(PointerPhase::Down, {270.f, 480.f});
  // The 50 x 50 button ends at x = 295, so 300 is 5 pixels past its edge. It is 30 / 96 = 0.3125
  // units from the centre of the piece.
  rig.Pointer(PointerPhase::Move, {300.f, 480.f});  // off the button, onto the piece
  rig.Pointer(PointerPhase::Up, {300.f, 480.f});

  // The press belongs to the button from its first frame, so the piece sees neither the down nor
  // the release that happens above it.
  EXPECT_TRUE(rig.journal->empty());
  EXPECT_EQ(rig.clicks["Booster"], 0) << "released off the button";
}

TEST(EventSystem, EventsGoToTheNearestAncestorThatTakesThem) {
  UiRig rig;
  Canvas& hud = AddCanvas(rig.world, "Hud");
  RectTransform& card = AddRect(rig.world, "Card", &hud.transform(), {.sizeDelta = {300.f, 300.f}});
  // Card handles events but has no graphic of its own. The pointer can only hit its children, and
  // Card receives what they pass up.
  card.gameObject().AddComponent<UiRecorder>(rig.journal);
  RectTransform& left = AddRect(rig.world, "Left", &card.transform(), {.anchoredPosition = {-60.f, 0.f}});
  left.gameObject().AddComponent<Image>();
  left.gameObject().AddComponent<UiRecorder>(rig.journal);
  // Right has a graphic but no recorder, so its down, up and click must climb to Card.
  AddRect(rig.world, "Right", &card.transform(), {.anchoredPosition = {60.f, 0.f}}).gameObject().AddComponent<Image>();

  rig.Pointer(PointerPhase::Move, {210.f, 480.f});  // over Left
  rig.Pointer(PointerPhase::Move, {330.f, 480.f});  // over Right: still inside Card
  rig.Tap({330.f, 480.f});
  rig.Pointer(PointerPhase::Move, {10.f, 10.f});  // off everything

  // Entering Left reports the inner object first, then Card. Moving to Right leaves Left only,
  // because Card is an ancestor of both and so is neither exited nor entered again. The tap on
  // Right is recorded by Card, and leaving everything finally exits Card.
  EXPECT_EQ(*rig.journal,
            (Journal{"Left:enter", "Card:enter", "Left:exit", "Card:down", "Card:up", "Card:click", "Card:exit"}));
}

TEST(EventSystem, NonInteractableButtonsTakeThePressButDoNothing) {
  struct Case {
    bool buttonInteractable;
    bool groupInteractable;
    int clicks;
  };
  for (const Case& c : {Case{true, true, 1}, Case{false, true, 0}, Case{true, false, 0}}) {
    UiRig rig;
    rig.MakeBoardPiece();
    Canvas& hud = AddCanvas(rig.world, "Hud");
    // The default placement is 100 x 100 in the middle of the screen, directly above the board
    // piece.
    Button& play = rig.MakeButton("Play", hud.transform(), {});
    play.SetInteractable(c.buttonInteractable);
    // Set on the canvas object, so it reaches the button from an ancestor and not through the
    // button's own flag.
    hud.gameObject().AddComponent<CanvasGroup>().interactable = c.groupInteractable;

    rig.Tap({270.f, 480.f});

    EXPECT_EQ(rig.clicks["Play"], c.clicks);
    EXPECT_TRUE(rig.journal->empty()) << "the board under a disabled button gets nothing";
    // A completed tap leaves the button selected. The blocked cases end in the same Disabled state
    // whether the button or the group is switched off.
    EXPECT_EQ(play.CurrentSelectionState(),
              c.clicks ? Selectable::SelectionState::Selected : Selectable::SelectionState::Disabled);
  }
}

// A widget asks every frame whether the groups above it let it take input; the answer follows
// the widget's moves and the groups coming, going and switching.
TEST(EventSystem, AWidgetFollowsTheCanvasGroupsAboveItWhereverItIs) {
  // Apart from the single step after Destroy, no frame runs between a change and the question
  // about it, so IsInteractable must be right at once and not from the next frame on.
  World world;
  GameObject& locked = world.CreateObject("Locked");
  CanvasGroup& lock = locked.AddComponent<CanvasGroup>();
  lock.interactable = false;
  GameObject& open = world.CreateObject("Open");
  Selectable& widget = world.CreateObject("Widget", &locked.transform()).AddComponent<Selectable>();
  EXPECT_FALSE(widget.IsInteractable());
  // Leaving the locked parent is enough to free the widget; the group itself has not changed.
  widget.transform().SetParent(&open.transform());
  EXPECT_TRUE(widget.IsInteractable());
  CanvasGroup& added = open.AddComponent<CanvasGroup>();
  added.interactable = false;
  EXPECT_FALSE(widget.IsInteractable());
  world.Destroy(&added);
  EXPECT_TRUE(widget.IsInteractable()) << "a group on its way out counts for nothing";
  // The answer is checked both before and after this step, so it must not flip while the destroyed
  // group is cleared away. The reference to that group is not used again.
  world.Step(1.f / 60);
  EXPECT_TRUE(widget.IsInteractable());
  widget.transform().SetParent(&locked.transform());
  // A disabled group is ignored although its interactable flag is still false, so enabling it
  // again locks the widget without setting the flag anew.
  lock.SetEnabled(false);
  EXPECT_TRUE(widget.IsInteractable());
  lock.SetEnabled(true);
  EXPECT_FALSE(widget.IsInteractable());
}

// The tint of a widget's state follows a group switched under it by the next frame in a world that
// draws; a world that never draws keeps no tint up to date but answers the same states.
TEST(EventSystem, ATintFollowsItsGroupWhereTheWorldDrawsAndTheStatesAreTheSameEither) {
  // Index 0 holds the states of the world that draws, index 1 those of the world that does not.
  std::vector<Selectable::SelectionState> states[2];
  for (const bool draws : {true, false}) {
    World world;
    // Set before any object exists, so the widget wakes with the mode already chosen.
    world.SetDraws(draws);
    GameObject& panel = world.CreateObject("Panel");
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    GameObject& button = world.CreateObject("Button", &panel.transform());
    Image& image = button.AddComponent<Image>();
    Selectable& widget = button.AddComponent<Selectable>();
    // Read before the first step and before the group is closed, so it is the tint of an
    // interactable widget and serves as the baseline for both worlds.
    const Color normal = image.TransitionTint();
    // Starting closed makes the first step change the tint; opening and closing again then checks
    // the change in both directions.
    for (const bool open : {false, true, false}) {
      group.interactable = open;
      world.Step(1.f / 60);
      states[draws ? 0 : 1].push_back(widget.CurrentSelectionState());
      if (draws) {
        EXPECT_EQ(image.TransitionTint(), open ? normal : widget.colors.disabledColor);
      } else {
        EXPECT_EQ(image.TransitionTint(), normal) << "set once on waking, never again";
      }
    }
  }
  // Comparing the two runs shows that drawing affects only the tint. The next check pins the
  // states themselves, so two equally wrong runs cannot pass.
  EXPECT_EQ(states[0], states[1]);
  EXPECT_EQ(states[0], (std::vector{Selectable::SelectionState::Disabled, Selectable::SelectionState::Normal,
                                    Selectable::SelectionState::Disabled}));
}

TEST(EventSystem, DraggingAListByAButtonScrollsWithoutClicking) {
  UiRig rig;
  Canvas& hud = AddCanvas(rig.world, "Hud");
  // The view covers x 170 to 370 and y 330 to 630. Content hangs from its top edge, and the button
  // at the top of the content covers y 530 to 630, so a press at y = 600 lands on it.
  RectTransform& view = AddRect(rig.world, "Scroll View", &hud.transform(), {.sizeDelta = {200.f, 300.f}});
  view.gameObject().AddComponent<Image>();
  RectTransform& content =
      AddRect(rig.world, "Content", &view.transform(),
              {.anchorMin = {0.f, 1.f}, .anchorMax = {1.f, 1.f}, .pivot = {0.5f, 1.f}, .sizeDelta = {0.f, 900.f}});
  ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
  scroll.content = &content;
  scroll.horizontal = false;
  // Clamping and no inertia leave the content exactly where the drag puts it. The 900 pixel
  // content in a 300 pixel view can scroll 600 pixels, so this drag is not cut short.
  scroll.movementType = ScrollRect::MovementType::Clamped;
  scroll.inertia = false;
  Button& stage = rig.MakeButton("Stage 1", content.transform(),
                                 {.anchorMin = {0.5f, 1.f}, .anchorMax = {0.5f, 1.f}, .pivot = {0.5f, 1.f}});

  rig.Tap({270.f, 600.f});  // a tap on the button clicks it
  // This press starts on the button as well, but turns into a drag, so it must add no second
  // click.
  rig.Pointer(PointerPhase::Down, {270.f, 600.f});
  rig.Pointer(PointerPhase::Move, {270.f, 605.f});  // within the drag threshold
  rig.Pointer(PointerPhase::Move, {270.f, 620.f});  // the drag begins here
  rig.Pointer(PointerPhase::Move, {270.f, 700.f});
  rig.Pointer(PointerPhase::Up, {270.f, 700.f});

  EXPECT_EQ(rig.clicks["Stage 1"], 1);
  // The distance counts from where the drag began, not from where the press did: 700 - 620 = 80,
  // not 700 - 600 = 100.
  EXPECT_NEAR(content.AnchoredPosition().y, 80.f, 1e-3f);
  EXPECT_EQ(stage.CurrentSelectionState(), Selectable::SelectionState::Selected) << "not left pressed";
}

TEST(EventSystem, ContentScrolledOutOfTheViewportCannotBeHit) {
  UiRig rig;
  rig.MakeBoardPiece();
  Canvas& hud = AddCanvas(rig.world, "Hud");
  // A 200 x 100 view above the board piece; its content reaches down over the piece.
  RectTransform& view = AddRect(rig.world, "Scroll View", &hud.transform(),
                                {.anchoredPosition = {0.f, 200.f}, .sizeDelta = {200.f, 100.f}});
  // The content has the same size and place as the view, so the row below gets its position from
  // its own offset alone.
  RectTransform& content = AddRect(rig.world, "Content", &view.transform(), {.sizeDelta = {200.f, 100.f}});
  view.gameObject().AddComponent<ScrollRect>().content = &content;
  // The view covers y 630 to 730. An offset of -200 puts the row at y 430 to 530, under the tap
  // but fully outside the view, so only clipping can keep it from being hit.
  rig.MakeButton("Row", content.transform(), {.anchoredPosition = {0.f, -200.f}, .sizeDelta = {200.f, 100.f}});

  rig.Tap({270.f, 480.f});

  EXPECT_EQ(rig.clicks["Row"], 0);
  EXPECT_EQ(*rig.journal, (Journal{"board:down", "board:tap"}));
}

TEST(EventSystem, PressingTheFieldFocusesItAndPressingElsewhereEndsTheEdit) {
  struct Case {
    const char* name;
    Vector2 secondPress;
  };
  // The second press lands once where there is no widget and once on Add, centred at 480 + 320 =
  // 800. The edit must end in both cases.
  for (const Case& c : {Case{"empty screen", {10.f, 10.f}}, Case{"a button", {270.f, 800.f}}}) {
    UiRig rig;
    Canvas& editor = AddCanvas(rig.world, "Editor");
    RectTransform& rect = AddRect(rig.world, "Etc Value", &editor.transform(), {.sizeDelta = {200.f, 60.f}});
    rect.gameObject().AddComponent<Image>();
    InputField& field = rect.gameObject().AddComponent<InputField>();
    field.contentType = InputField::ContentType::IntegerNumber;
    Journal ended;
    field.onEndEdit.AddListener([&](std::string text) { ended.push_back(text); });
    rig.MakeButton("Add", editor.transform(), {.anchoredPosition = {0.f, 320.f}});

    rig.Tap({270.f, 480.f});
    // The tap has to come first: typed text reaches the field only while it has the focus, and
    // only when the world steps.
    rig.input.PushText("12");
    rig.world.Step(kFrame);
    EXPECT_TRUE(field.IsFocused()) << c.name;
    rig.Tap(c.secondPress);

    EXPECT_FALSE(field.IsFocused()) << c.name;
    // One entry means that the edit ended exactly once and carried the typed text.
    EXPECT_EQ(ended, (Journal{"12"})) << c.name;
    // Only the case at y = 800 hits a button, which becomes the selected object. After the press
    // at (10, 10) nothing is selected.
    EXPECT_EQ(rig.events.CurrentSelectedGameObject() != nullptr, c.secondPress.y > 500.f) << c.name;
  }
}

TEST(EventSystem, ACameraCanvasReportsItsCameraToHandlers) {
  struct Case {
    Canvas::RenderMode mode;
    bool expectsCamera;
  };
  for (const Case& c :
       {Case{Canvas::RenderMode::ScreenSpaceCamera, true}, Case{Canvas::RenderMode::ScreenSpaceOverlay, false}}) {
    UiRig rig;
    Canvas& map = AddCanvas(rig.world, "Map");
    map.renderMode = c.mode;
    // The camera is assigned in both modes, so the expected difference can come only from the
    // render mode.
    map.SetWorldCamera(&rig.camera);
    // The bar runs along the right edge at full height and covers x 500 to 540, which contains the
    // tap at (530, 100).
    RectTransform& bar =
        AddRect(rig.world, "Scroll Bar", &map.transform(),
                {.anchorMin = {1.f, 0.f}, .anchorMax = {1.f, 1.f}, .pivot = {1.f, 0.5f}, .sizeDelta = {40.f, 0.f}});
    bar.gameObject().AddComponent<Image>();
    UiRecorder& recorder = bar.gameObject().AddComponent<UiRecorder>(rig.journal);

    rig.Tap({530.f, 100.f});

    // Confirms that the click handler ran. Without this, the null expected for the overlay case
    // could simply be the field's initial value.
    EXPECT_EQ(rig.journal->back(), "Scroll Bar:click");
    EXPECT_EQ(recorder.pressCamera, c.expectsCamera ? &rig.camera : nullptr);
  }
}

TEST(EventSystem, ADestroyedEventSystemLetsThePointerThroughAgain) {
  UiRig rig;
  rig.MakeBoardPiece();
  Canvas& hud = AddCanvas(rig.world, "Hud");
  rig.MakeButton("Over The Board", hud.transform(), {});
  // The event system is still alive here, so the button takes this tap and the board gets nothing.
  rig.Tap({270.f, 480.f});
  // Leaves rig.events referring to a destroyed component, so it must not be used below this line.
  rig.world.Destroy(&rig.events.gameObject());
  rig.world.Step(kFrame);

  rig.Tap({270.f, 480.f});

  // The count stays at 1 from the first tap: the second one goes past the button, which is still
  // there, and produces the only two journal entries.
  EXPECT_EQ(rig.clicks["Over The Board"], 1);
  EXPECT_EQ(*rig.journal, (Journal{"board:down", "board:tap"}));
}

}  // namespace
}  // namespace engine
