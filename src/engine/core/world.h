#pragma once
// The world: every loaded scene with its objects, the named templates and scene builders,
// the routine scheduler and the frame loop.
//
// Frame order: input, fixed steps (0.02 s, accumulated), Update, routines waiting for a
// frame, seconds or a condition, animation, LateUpdate, render, end-of-frame routines, then
// the objects marked for destruction and a pending scene change.

#include <cassert>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/by_name.h"
#include "engine/core/component_index.h"
#include "engine/core/game_object.h"
#include "engine/core/phase_list.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace engine {

// A part of the frame loop that is not a component: input routing, tweens, animators,
// rendering. Systems run in the order they were first asked for; a system is called in a phase
// only if its class (or a base between it and this one) declares that phase's hook.
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  virtual void OnInput() {}
  virtual void OnAnimate() {}
  virtual void OnRender() {}
};

using TemplateFactory = std::function<void(GameObject&)>;
using SceneBuilder = std::function<void(World&)>;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world game code talks to: the newest one alive (a test may make a second one inside the
  // first; the first is current again once the second is gone).
  static World& Current() {
    assert(current_ && "no world exists");
    return *current_;
  }
  static World* CurrentOrNull() { return current_; }

  // --- Objects ---
  // A new empty object under `parent` (a root of the active scene when null).
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // A copy of a named template; nullptr (and a log line) for an unknown name.
  GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);
  void RegisterTemplate(std::string name, TemplateFactory factory);
  // Templates made when first asked for: the first look-up of any of `names` (Instantiate,
  // HasTemplate, TemplateNames) calls `make` once, which registers those it can make; the others
  // are then unknown. A name registered meanwhile keeps its own template.
  void RegisterTemplateSource(std::vector<std::string> names, std::function<void()> make);
  bool HasTemplate(std::string_view name);
  // Every registered template's name, sorted (tools and checks walk them all).
  std::vector<std::string> TemplateNames();
  // Takes effect at the end of the frame; until then the object is still its parent's child.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  // Moves the object's root to the scene that survives loads.
  void DontDestroyOnLoad(GameObject& object);

  // Active objects' components of every loaded scene, in creation order.
  template <class T>
  T* FindObjectOfType() const {
    for (const ComponentIndex::Entry& e : index_.Of<T>(components_)) {
      if (IsFindable(e.component, false)) return static_cast<T*>(e.as);
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    FindObjectsOfType(found, includeInactive);
    return found;
  }
  // The same into `found` (emptied first), for a caller that asks every frame and keeps its list.
  template <class T>
  void FindObjectsOfType(std::vector<T*>& found, bool includeInactive = false) const {
    found.clear();
    for (const ComponentIndex::Entry& e : index_.Of<T>(components_)) {
      if (IsFindable(e.component, includeInactive)) found.push_back(static_cast<T*>(e.as));
    }
  }
  // An active object by name, searching every loaded scene depth first.
  GameObject* FindObject(std::string_view name) const;

  // --- Scenes ---
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  // Every registered scene's name, sorted.
  std::vector<std::string> SceneNames() const;
  // Replaces the active scene at the end of the frame.
  void LoadScene(std::string_view name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  Scene& ActiveScene() { return *activeScene_; }
  Scene& PersistentScene() { return *persistentScene_; }
  // Called with the new scene after every change of the active scene, once the scene is built,
  // for as long as `owner` lives (a listener never runs on a freed object).
  using ActiveSceneListener = std::function<void(const Scene&)>;
  void AddActiveSceneChangedListener(Trackable& owner, ActiveSceneListener listener);

  // --- Frame loop ---
  void Step(float deltaSeconds);
  void RunFrames(int frames, float deltaSeconds = 1.f / 60.f);
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  Scheduler& scheduler() { return scheduler_; }

  void SetApplicationPause(bool paused);
  void Quit();
  bool QuitRequested() const { return quitRequested_; }
  int targetFrameRate = -1;

  template <class S>
  S& GetSystem() {
    const std::size_t type = SystemTypeId<S>();
    if (type < systemSlots_.size() && systemSlots_[type] != kNoSystem) [[likely]] {
      return static_cast<S&>(*systems_[systemSlots_[type]]);
    }
    return AddSystem<S>(type);
  }
  template <class S>
  S* FindSystem() {
    const std::size_t type = SystemTypeId<S>();
    return type < systemSlots_.size() && systemSlots_[type] != kNoSystem
               ? static_cast<S*>(systems_[systemSlots_[type]].get())
               : nullptr;
  }

  std::size_t ObjectCount() const { return objectCount_; }

  // Whether anything of this world is ever drawn. A world that never is (a headless run, a
  // benchmark's play) skips what only the eye would see: its particle systems keep only the ages
  // their particles end by. Everything the game reads stays the same either way. Set before the
  // world's first frame; a world draws unless told otherwise.
  void SetDraws(bool draws) { draws_ = draws; }
  bool Draws() const { return draws_; }

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  // Awake/OnEnable wait while a template or a scene is being built, so that a component's
  // Awake sees the whole object.
  void BeginConstruction() { ++constructionDepth_; }
  void EndConstruction();
  void ComponentActivated(Component& c);
  void ComponentDeactivated(Component& c);
  void Register(Component& c);
  void Unregister(Component& c);
  void SetFixedAsleep(Component& c, bool asleep);
  static bool IsFindable(const Component* c, bool includeInactive) {
    if (!c || c->destroyPending_ || c->gameObject().IsDestroyPending()) return false;
    return includeInactive || c->gameObject().ActiveInHierarchy();
  }

  // A started, enabled component joins the phases it has work in.
  void MarkRunnable(Component& c);
  static bool Runnable(const Component& c) { return c.started_ && c.enableCalled_ && !c.destroyPending_; }
  static constexpr std::size_t kNoRegistrySlot = ~std::size_t{0};
  void RunFixedSteps();
  void RunUpdate();
  void RunLateUpdate();
  void FlushDestroyed();
  void DestroyNow(GameObject& object);
  // Teardown callbacks and freeing for every root the scene holds now.
  void DestroyRoots(Scene& scene);
  void ApplySceneChange();
  void NotifyActiveSceneChanged();
  void BuildScene(const std::string& name);
  void UnloadActiveScene();

  static World* current_;
  World* previous_ = nullptr;

  TimeState time_;
  double fixedAccumulator_ = 0.0;
  Scheduler scheduler_;
  std::unique_ptr<Scene> activeScene_;
  std::unique_ptr<Scene> persistentScene_;
  // Looked up by a view of the name, without making a string of it on every copy of a template.
  ByName<TemplateFactory> templates_;
  // Names of templates not made yet, each with the source that makes it and its fellows.
  struct TemplateSource {
    std::vector<std::string> names;
    std::function<void()> make;
  };
  ByName<std::shared_ptr<TemplateSource>> templateSources_;
  // While a source runs, the names it may still register.
  const std::vector<std::string>* sourceNames_ = nullptr;
  void MakeTemplate(std::string_view name);
  ByName<SceneBuilder> sceneBuilders_;
  // The registry of every component in creation order; its nulls are compacted at the end of a
  // frame once they are many. Beside it the components each phase may have to call.
  std::vector<Component*> components_;
  std::size_t registryHoles_ = 0;
  std::uint64_t nextSerial_ = 1;
  // Filled as types are asked for, hence mutable behind the const finds.
  mutable ComponentIndex index_;
  PhaseList updaters_{1};
  PhaseList fixedUpdaters_{2};
  PhaseList lateUpdaters_{4};
  // Components enabled but not yet started; started in creation order before the next Update.
  std::vector<Handle<Component>> startQueue_;
  std::vector<Handle<GameObject>> pendingDestroy_;
  std::vector<Handle<Component>> pendingComponentDestroy_;
  std::vector<Handle<Component>> pendingAwake_;
  std::vector<Handle<Component>> awakeBatch_;       // the batch EndConstruction works through, kept
  std::vector<Handle<GameObject>> destroySubtree_;  // DestroyNow's lists, kept between calls
  std::vector<GameObject*> destroyStack_;
  int constructionDepth_ = 0;
  std::string pendingSceneName_;
  struct SceneListener {
    Handle<Trackable> owner;
    ActiveSceneListener call;
  };
  std::vector<SceneListener> sceneListeners_;
  std::shared_ptr<AsyncOperation> pendingAsync_;
  std::vector<std::unique_ptr<WorldSystem>> systems_;
  // The systems with an input, animation or render step, each list in the systems' order.
  std::vector<WorldSystem*> inputSystems_;
  std::vector<WorldSystem*> animateSystems_;
  std::vector<WorldSystem*> renderSystems_;
  // Where each system type's system is in systems_, by a number given to the type on its first
  // use (the frame loop asks for systems by type thousands of times a frame: no hashing).
  static constexpr std::size_t kNoSystem = ~std::size_t{0};
  static std::size_t NextSystemTypeId();
  template <class S>
  static std::size_t SystemTypeId() {
    static const std::size_t id = NextSystemTypeId();
    return id;
  }
  std::vector<std::size_t> systemSlots_;
  // Makes the system of a type on its first use in this world; out of line, so that the look-up
  // of GetSystem stays a few loads wherever it is inlined.
  template <class S>
  [[gnu::noinline]] S& AddSystem(std::size_t type) {
    systems_.push_back(std::make_unique<S>());
    if (type >= systemSlots_.size()) systemSlots_.resize(type + 1, kNoSystem);
    systemSlots_[type] = systems_.size() - 1;
    WorldSystem* system = systems_.back().get();
    // Each phase calls only the systems that have work in it: most systems are tables and
    // libraries with none. A hook a class does not declare names the base's, which does nothing.
    using Hook = void (WorldSystem::*)();
    if constexpr (!std::is_same_v<decltype(&S::OnInput), Hook>) inputSystems_.push_back(system);
    if constexpr (!std::is_same_v<decltype(&S::OnAnimate), Hook>) animateSystems_.push_back(system);
    if constexpr (!std::is_same_v<decltype(&S::OnRender), Hook>) renderSystems_.push_back(system);
    return static_cast<S&>(*system);
  }
  std::size_t objectCount_ = 0;
  bool quitRequested_ = false;
  bool draws_ = true;
};

}  // namespace engine
