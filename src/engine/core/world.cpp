/*
 * Owns the scenes and drives every component through its life and each frame. New components are
 * registered, woken, enabled and queued for Start; Step then runs input, fixed steps, Start and
 * Update, routines, animation, late update, rendering and end-of-frame routines in that order.
 * Destroying and scene loading are only requested during a frame and carried out at its end.
 * Callbacks may create, destroy or disable objects at nearly any point, so the code sets its flags
 * before calling out and looks objects up again through handles afterwards.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/core/log.h"

namespace engine {

World* World::current_ = nullptr;

// The counter is shared by all worlds, so an id means the same type in each.
std::size_t World::NextSystemTypeId() {
  static std::size_t next = 0;
  return next++;
}

World::World()
    : activeScene_(std::make_unique<Scene>("")), persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad")) {
  // Worlds nest: the newest is current and its destructor gives the place back, so they must be
  // destroyed in reverse order of creation.
  previous_ = current_;
  current_ = this;
}

World::~World() {
  // Teardown callbacks that ask for the current world must get this one.
  current_ = this;
  scheduler_.StopEverything();
  // Teardown callbacks first, while every object still exists; then free.
  for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) DestroyRoots(*scene);
  // Again, for routines that the teardown callbacks started.
  scheduler_.StopEverything();
  activeScene_->roots_.clear();
  persistentScene_->roots_.clear();
  inputSystems_.clear();
  animateSystems_.clear();
  renderSystems_.clear();
  systems_.clear();
  current_ = previous_;
}

// --- Objects -----------------------------------------------------------------------------

GameObject& World::CreateObject(std::string name, Transform* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  // Stays valid after the move below, which hands over the pointer and leaves the object where it
  // is.
  GameObject& ref = *object;
  if (parent) {
    ref.transform_.parent_ = parent;
    ref.activeInHierarchy_ = parent->gameObject().ActiveInHierarchy();
    parent->children_.push_back(std::move(object));
  } else {
    ref.scene_ = activeScene_.get();
    activeScene_->roots_.push_back(std::move(object));
  }
  return ref;
}

GameObject* World::Instantiate(std::string_view templateName, Transform* parent) {
  if (!templateSources_.empty()) MakeTemplate(templateName);
  auto it = templates_.find(templateName);
  if (it == templates_.end()) {
    Log::Error("no object template named '" + std::string(templateName) + "'");
    return nullptr;
  }
  // Holds back Awake until the factory has added everything, so an Awake finds its sibling
  // components in place. Inside an outer construction it waits for that one to end, and the object
  // is returned before its Awake has run.
  BeginConstruction();
  GameObject& object = CreateObject(it->first, parent);
  it->second(object);
  EndConstruction();
  return &object;
}

void World::RegisterTemplate(std::string name, TemplateFactory factory) {
  // While a source runs, it can register only the names it still owned when it began; others are
  // ignored.
  if (sourceNames_ && std::find(sourceNames_->begin(), sourceNames_->end(), name) == sourceNames_->end()) return;
  // A name registered directly is withdrawn from its source, which could otherwise replace this
  // factory later.
  templateSources_.erase(name);
  templates_[std::move(name)] = std::move(factory);
}

void World::RegisterTemplateSource(std::vector<std::string> names, std::function<void()> make) {
  auto source = std::make_shared<TemplateSource>(TemplateSource{std::move(names), std::move(make)});
  // The names share one source, so asking for any of them makes the whole group in a single run.
  for (const std::string& name : source->names) templateSources_[name] = source;
}

void World::MakeTemplate(std::string_view name) {
  const auto it = templateSources_.find(name);
  if (it == templateSources_.end()) return;
  // Keeps the source alive while the entries that hold it are erased below.
  const std::shared_ptr<TemplateSource> source = it->second;
  // Forgotten before it runs, so the source's own look-ups do not start it again; a name that
  // was registered since is not the source's to make any more.
  std::vector<std::string> owned;
  for (const std::string& fellow : source->names) {
    const auto at = templateSources_.find(fellow);
    if (at == templateSources_.end() || at->second != source) continue;
    owned.push_back(fellow);
    templateSources_.erase(at);
  }
  // Saved and put back because a source may look up a template that makes another source run.
  const std::vector<std::string>* outer = std::exchange(sourceNames_, &owned);
  source->make();
  sourceNames_ = outer;
}

bool World::HasTemplate(std::string_view name) {
  if (!templateSources_.empty()) MakeTemplate(name);
  return templates_.find(name) != templates_.end();
}

// Runs the remaining sources first, so their names are listed too. Each name is copied for the
// call, since MakeTemplate erases the map entry that holds it.
std::vector<std::string> World::TemplateNames() {
  while (!templateSources_.empty()) MakeTemplate(std::string(templateSources_.begin()->first));
  std::vector<std::string> names;
  for (const auto& [name, factory] : templates_) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> World::SceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : sceneBuilders_) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

// Only marks and queues the object; FlushDestroyed frees it at the end of the frame. The mark
// makes a second call do nothing.
void World::Destroy(GameObject* object) {
  if (!object || object->destroyPending_) return;
  object->destroyPending_ = true;
  pendingDestroy_.emplace_back(object);
}

void World::Destroy(Component* component) {
  if (!component || component->destroyPending_) return;
  component->destroyPending_ = true;
  pendingComponentDestroy_.emplace_back(component);
}

// The whole tree moves, since scenes own roots only: naming a child carries its root along.
void World::DontDestroyOnLoad(GameObject& object) {
  GameObject& root = object.transform().Root().gameObject();
  if (root.scene_ == persistentScene_.get()) return;
  auto& roots = root.scene_->roots_;
  auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& p) { return p.get() == &root; });
  if (it == roots.end()) return;
  persistentScene_->roots_.push_back(std::move(*it));
  roots.erase(it);
  root.scene_ = persistentScene_.get();
}

// Searches depth first, the active scene before the persistent one. Children are pushed last to
// first so that they are visited in sibling order. An inactive or dying object hides its whole
// subtree.
GameObject* World::FindObject(std::string_view name) const {
  std::vector<GameObject*> stack;
  for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
    for (auto it = scene->roots_.rbegin(); it != scene->roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      if (!o->ActiveInHierarchy() || o->IsDestroyPending()) continue;
      if (o->Name() == name) return o;
      for (int i = o->transform().ChildCount() - 1; i >= 0; --i) {
        stack.push_back(&o->transform().GetChild(i)->gameObject());
      }
    }
  }
  return nullptr;
}

// --- Lifecycle ---------------------------------------------------------------------------

void World::Register(Component& c) {
  // The index is the component's own slot, which lets Unregister find it without a search. Serials
  // only grow, and so still tell creation order once slots have been renumbered.
  c.registryIndex_ = components_.size();
  components_.push_back(&c);
  c.serial_ = nextSerial_++;
  index_.Add(c, c.serial_);
}

void World::Unregister(Component& c) {
  if (c.registryIndex_ < components_.size() && components_[c.registryIndex_] == &c) {
    // The slot is emptied, not erased: later components keep their indices, and loops over the
    // list by index do not skip any.
    components_[c.registryIndex_] = nullptr;
    c.registryIndex_ = kNoRegistrySlot;
    ++registryHoles_;
    index_.Remove(c, c.serial_);
  }
  if (c.phaseLists_ == 0) return;  // most components on pooled objects never started
  updaters_.Leave(c, c.serial_);
  fixedUpdaters_.Leave(c, c.serial_);
  lateUpdaters_.Leave(c, c.serial_);
}

void World::SetFixedAsleep(Component& c, bool asleep) {
  c.fixedAsleep_ = asleep;
  if (asleep) {
    // Waking joins the list only if the component is started and enabled. For one that is not, the
    // cleared flag is enough, as MarkRunnable reads it later.
    fixedUpdaters_.Leave(c, c.serial_);
  } else if (c.started_ && c.enableCalled_ && !c.destroyPending_ && !c.skipFixedUpdate_) {
    fixedUpdaters_.Join(c, c.serial_);
  }
}

void World::MarkRunnable(Component& c) {
  if (!c.skipUpdate_) updaters_.Join(c, c.serial_);
  if (!c.skipFixedUpdate_ && !c.fixedAsleep_) fixedUpdaters_.Join(c, c.serial_);
  if (!c.skipLateUpdate_) lateUpdaters_.Join(c, c.serial_);
}

// Brings a component to life: Awake once in its lifetime, then OnEnable each time it becomes
// active. During construction it is only noted, and EndConstruction calls back here.
void World::ComponentActivated(Component& c) {
  if (constructionDepth_ > 0) {
    pendingAwake_.emplace_back(&c);
    return;
  }
  if (c.destroyPending_) return;
  if (!c.awoken_) {
    // Set before the call, so an Awake that activates its own object again does not run twice.
    c.awoken_ = true;
    c.Awake();
  }
  // Checked after Awake, which may have disabled the component, destroyed it or deactivated its
  // object.
  if (c.enabled_ && !c.enableCalled_ && !c.destroyPending_ && c.gameObject().ActiveInHierarchy()) {
    c.enableCalled_ = true;
    // One that has started before runs again at once; a new one waits for the next RunUpdate to
    // call its Start.
    if (c.started_) {
      MarkRunnable(c);
    } else {
      startQueue_.emplace_back(&c);
    }
    c.OnEnable();
  }
}

void World::ComponentDeactivated(Component& c) {
  if (c.enableCalled_) {
    c.enableCalled_ = false;
    c.OnDisable();
  }
  // After OnDisable, so routines started there are stopped as well.
  c.StopAllCoroutines();
}

void World::EndConstruction() {
  assert(constructionDepth_ > 0);
  // Only the outermost construction wakes anything; inner ones leave their components in the list.
  if (--constructionDepth_ > 0) return;
  while (!pendingAwake_.empty()) {
    // The two lists trade places, so that neither is allocated again for every template copy.
    std::vector<Handle<Component>> batch = std::move(awakeBatch_);
    batch.swap(pendingAwake_);
    for (auto& handle : batch) {
      // An earlier Awake in the batch may have destroyed this component or switched its object
      // off.
      Component* c = handle.Get();
      if (c && c->gameObject().ActiveInHierarchy()) ComponentActivated(*c);
    }
    batch.clear();
    // A nested call may have left its own buffer here; the larger of the two is kept.
    if (batch.capacity() > awakeBatch_.capacity()) awakeBatch_ = std::move(batch);
  }
}

// --- Scenes ------------------------------------------------------------------------------

void World::RegisterScene(std::string name, SceneBuilder builder) {
  sceneBuilders_[std::move(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const {
  return sceneBuilders_.find(name) != sceneBuilders_.end();
}

// Only records the name; the change comes at the end of the frame. Of several calls in one frame
// the last known name wins.
void World::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    Log::Error("no scene named '" + std::string(name) + "'; staying in the current scene");
    return;
  }
  pendingSceneName_ = std::string(name);
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = std::string(name);
  if (!HasScene(name)) {
    Log::Error("no scene named '" + std::string(name) + "'; staying in the current scene");
    // An unknown name gives an operation that is already done, so code waiting on it does not
    // hang.
    op->isDone = true;
    return op;
  }
  pendingAsync_ = op;
  return op;
}

void World::UnloadActiveScene() {
  // Teardown callbacks may create objects in the scene being left; those go too.
  for (int round = 0; round < 8 && !activeScene_->roots_.empty(); ++round) DestroyRoots(*activeScene_);
  // Clears what is left if callbacks keep creating objects through all eight rounds, which would
  // otherwise go on without end.
  activeScene_->roots_.clear();
}

void World::BuildScene(const std::string& name) {
  // In place before the builder runs, because CreateObject puts new roots into the active scene.
  activeScene_ = std::make_unique<Scene>(name);
  auto it = sceneBuilders_.find(name);
  if (it == sceneBuilders_.end()) return;
  // No Awake runs until the whole scene is built, so each can find objects that were built after
  // its own.
  BeginConstruction();
  it->second(*this);
  EndConstruction();
}

// A plain load wins over a background one, which is then marked done without its scene being
// shown.
void World::ApplySceneChange() {
  std::string next;
  std::shared_ptr<AsyncOperation> op;
  if (!pendingSceneName_.empty()) {
    next = std::move(pendingSceneName_);
    pendingSceneName_.clear();
    if (pendingAsync_) {
      pendingAsync_->isDone = true;
      pendingAsync_.reset();
    }
  } else if (pendingAsync_) {
    if (pendingAsync_->progress < 0.9f) pendingAsync_->progress = 0.9f;
    // The operation stays pending at 0.9 and is looked at again next frame.
    if (!pendingAsync_->allowSceneActivation) return;
    // Taken out before the old scene is torn down, so a load requested by a callback is kept for
    // the next frame.
    op = std::move(pendingAsync_);
    pendingAsync_.reset();
    next = op->sceneName;
  } else {
    return;
  }
  UnloadActiveScene();
  BuildScene(next);
  if (op) {
    op->progress = 1.f;
    op->isDone = true;
  }
  NotifyActiveSceneChanged();
}

void World::AddActiveSceneChangedListener(Trackable& owner, ActiveSceneListener listener) {
  sceneListeners_.push_back({Handle<Trackable>(&owner), std::move(listener)});
}

void World::NotifyActiveSceneChanged() {
  // Listeners whose owner is gone are dropped here; the check in the loop catches an owner
  // destroyed by an earlier listener.
  std::erase_if(sceneListeners_, [](const SceneListener& l) { return !l.owner; });
  // A copy: a listener may add another, which hears the next change.
  const std::vector<SceneListener> listeners = sceneListeners_;
  for (const SceneListener& listener : listeners) {
    if (listener.owner) listener.call(*activeScene_);
  }
}

// --- Frame loop --------------------------------------------------------------------------

void World::Step(float deltaSeconds) {
  current_ = this;
  if (deltaSeconds < 0.f) deltaSeconds = 0.f;
  time_.unscaledDeltaTime = deltaSeconds;
  // Limited first, then scaled: with the default limit, a frame of 1 s at scale 0.5 advances game
  // time by 1/6 s, while the unscaled time gains the full second.
  time_.deltaTime = std::min(deltaSeconds, time_.maximumDeltaTime) * time_.timeScale;
  time_.frameCount += 1;
  time_.time += time_.deltaTime;
  time_.unscaledTime += deltaSeconds;
  // The scheduler gets its clock before any callback, so a wait begun this frame is measured from
  // this frame.
  scheduler_.frame = time_.frameCount;
  scheduler_.time = time_.time;
  scheduler_.unscaledTime = time_.unscaledTime;

  for (std::size_t i = 0; i < inputSystems_.size(); ++i) inputSystems_[i]->OnInput();
  RunFixedSteps();
  RunUpdate();
  scheduler_.ResumeFrame();
  for (std::size_t i = 0; i < animateSystems_.size(); ++i) animateSystems_[i]->OnAnimate();
  RunLateUpdate();
  for (std::size_t i = 0; i < renderSystems_.size(); ++i) renderSystems_[i]->OnRender();
  scheduler_.ResumeEndOfFrame();
  // Objects destroyed during the frame go before a scene change; the second flush takes what the
  // teardown and the new scene's Awake calls destroyed.
  FlushDestroyed();
  ApplySceneChange();
  FlushDestroyed();
}

void World::RunFrames(int frames, float deltaSeconds) {
  for (int i = 0; i < frames && !quitRequested_; ++i) Step(deltaSeconds);
}

void World::RunFixedSteps() {
  const double step = time_.fixedDeltaTime;
  if (step <= 0.0) return;
  // Time left over carries into later frames. With a step of 0.02, a frame of 0.05 runs two steps
  // and keeps 0.01. Scaled time is added, so a time scale of 0 brings no new steps.
  fixedAccumulator_ += time_.deltaTime;
  const float frameDelta = time_.deltaTime;
  while (fixedAccumulator_ + kTimeSlack >= step) {
    fixedAccumulator_ -= step;
    scheduler_.fixedStep += 1;
    time_.inFixedStep = true;
    // Code in a fixed step reads the step length as its delta time; the frame's own value returns
    // before Update.
    time_.deltaTime = time_.fixedDeltaTime;
    fixedUpdaters_.Walk([](Component& c) {
      if (!Runnable(c)) return false;
      c.FixedUpdate();
      return !c.skipFixedUpdate_;
    });
    scheduler_.ResumeFixedStep();
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
  }
}

void World::RunUpdate() {
  // Start, in creation order, everything enabled before this frame's Update began.
  if (!startQueue_.empty()) {
    // Plain pointers will do here: a Destroy called from a Start only marks its target until the
    // end of the frame.
    std::vector<Component*> starting;
    starting.reserve(startQueue_.size());
    for (auto& handle : startQueue_) {
      if (Component* c = handle.Get(); c && !c->started_) starting.push_back(c);
    }
    // Emptied before any Start runs, so what a Start enables is queued for the next frame.
    startQueue_.clear();
    std::sort(starting.begin(), starting.end(),
              [](const Component* a, const Component* b) { return a->registryIndex_ < b->registryIndex_; });
    // A component disabled and enabled again before its Start is queued twice; sorting has put the
    // copies side by side.
    starting.erase(std::unique(starting.begin(), starting.end()), starting.end());
    for (Component* c : starting) {
      if (c->started_ || c->destroyPending_ || !c->enableCalled_) continue;  // a Start before it may have changed it
      c->started_ = true;
      // Joins before Start and before the walk below, so the first Update can come in the same
      // frame as Start.
      MarkRunnable(*c);
      c->Start();
    }
  }
  updaters_.Walk([](Component& c) {
    if (!Runnable(c)) return false;
    c.Update();
    return !c.skipUpdate_;
  });
}

void World::RunLateUpdate() {
  lateUpdaters_.Walk([](Component& c) {
    if (!Runnable(c)) return false;
    c.LateUpdate();
    return !c.skipLateUpdate_;
  });
}

void World::DestroyNow(GameObject& object) {
  // The whole subtree gets its callbacks, then the root leaves its parent and is freed. The lists
  // are kept between calls, and taken while in use (a nested call would make its own).
  std::vector<Handle<GameObject>> subtree = std::move(destroySubtree_);
  std::vector<GameObject*> stack = std::move(destroyStack_);
  subtree.clear();
  stack.assign(1, &object);
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    subtree.emplace_back(o);
    for (int i = o->transform().ChildCount() - 1; i >= 0; --i)
      stack.push_back(&o->transform().GetChild(i)->gameObject());
  }
  for (auto& handle : subtree) {
    GameObject* o = handle.Get();
    if (!o) continue;
    o->destroyPending_ = true;
    // The size is read again each time, as a callback may add components to the object.
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
      }
      // A component that never woke gets no OnDestroy.
      if (c.awoken_) c.OnDestroy();
      // After OnDestroy: a routine it started must not outlive the component.
      c.StopAllCoroutines();
      c.destroyPending_ = true;
    }
  }
  // A callback may have freed the root already; then the reference is dead and must not be touched
  // below.
  const bool rootLives = static_cast<bool>(subtree.front().Get());
  destroySubtree_ = std::move(subtree);
  destroyStack_ = std::move(stack);
  if (!rootLives) return;
  auto& siblings = object.transform().SiblingList();
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &object; });
  // Erasing the owning pointer frees the object together with its children.
  if (it != siblings.end()) siblings.erase(it);
}

void World::DestroyRoots(Scene& scene) {
  // Handles rather than a walk over the list itself, which callbacks and DestroyNow both change.
  std::vector<Handle<GameObject>> roots;
  for (auto& root : scene.roots_) roots.emplace_back(root.get());
  for (auto& root : roots) {
    if (GameObject* o = root.Get()) {
      o->destroyPending_ = true;
      DestroyNow(*o);
    }
  }
}

void World::FlushDestroyed() {
  // Repeats until both lists are empty, because OnDisable and OnDestroy may ask for more to be
  // destroyed.
  while (!pendingComponentDestroy_.empty() || !pendingDestroy_.empty()) {
    auto components = std::move(pendingComponentDestroy_);
    pendingComponentDestroy_.clear();
    for (auto& handle : components) {
      Component* c = handle.Get();
      if (!c) continue;
      if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
      }
      if (c->awoken_) c->OnDestroy();
      // OnDestroy may itself have led to this component being freed.
      if (!handle.Get()) continue;
      c->StopAllCoroutines();
      // Must come before the erase, which frees the component while the registry would still point
      // to it.
      Unregister(*c);
      auto& list = c->owner_->components_;
      auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
      if (it != list.end()) list.erase(it);
    }
    auto objects = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& handle : objects) {
      if (GameObject* o = handle.Get()) DestroyNow(*o);
    }
  }
  // Something is destroyed almost every frame: the lists keep their holes until there are many.
  index_.Compact();
  if (WorthCompacting(registryHoles_, components_.size())) {
    std::erase(components_, nullptr);
    // Keeps the rule that each component's index is its slot. Order is preserved, so the sort in
    // RunUpdate still gives creation order.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
    registryHoles_ = 0;
  }
}

void World::SetApplicationPause(bool paused) {
  // Components created by a callback lie past this count and are not told. Slots do not shift
  // meanwhile, since only FlushDestroyed compacts them.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c && !c->destroyPending_ && c->IsActiveAndEnabled()) c->OnApplicationPause(paused);
  }
}

void World::Quit() {
  if (quitRequested_) return;
  // Set before the callbacks, so a Quit called from one returns at once; RunFrames stops on it
  // too.
  quitRequested_ = true;
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c && !c->destroyPending_ && c->IsActiveAndEnabled()) c->OnApplicationQuit();
  }
}

}  // namespace engine
