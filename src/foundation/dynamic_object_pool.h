#pragma once
// The scene's named pool and factory of objects. Templates are known by name; a request gives
// an active object, either a kept inactive copy (oldest first) or a new copy, and a return
// either keeps the object for reuse or destroys it. A kept object is recycled, so every handle
// its former users hold reads as empty.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "foundation/pool_template_list.h"
#include "foundation/singleton.h"

namespace game {

class DynamicObjectPool : public Singleton<DynamicObjectPool> {
 public:
  // Takes a scene's template list; parents are found by object name among the active objects.
  // A parent that is not there is logged and that template's copies go to the scene root.
  void SetTemplates(const PoolTemplateList& list);
  // The same with a list that stays unchanged as long as the pool holds it.
  void SetTemplates(std::shared_ptr<const PoolTemplateList> list);
  // Reads the template list from a settings resource ("settings/pool_GameScene"); false, with
  // a log line, when it is missing or unusable (the pool then knows no template).
  bool LoadTemplates(std::string_view settingsPath);

  // Makes the copies every template buffers in advance and keeps them.
  void Init();
  // An active object of the first template of that exact name, or nullptr for an unknown name.
  // With `onlyPooled`, the oldest kept copy when there is one (not reset: it keeps its parent,
  // zero local position and state); otherwise, always, a new copy under the template's parent
  // at local scale one.
  engine::GameObject* GetObjectForType(std::string_view objectType, bool onlyPooled);
  // Keeps the object for reuse (`onlyPooled`: deactivated, local position zero, parent kept)
  // or destroys it. False, leaving the object as it is, when no template has its name.
  bool PoolObject(engine::GameObject* obj, bool onlyPooled);

  // Kept copies of a template that are still alive, for scene checks and tests.
  int PooledCount(std::string_view objectType) const;

 private:
  int IndexOf(std::string_view name) const;
  engine::GameObject* MakeCopy(std::size_t index);
  // Deactivates the object and keeps it in the list of the template at `index`.
  void Keep(engine::GameObject& obj, std::size_t index);

  const std::vector<std::string>& Prefabs() const { return _templates->_objectPrefabs; }

  // The scene's list as its settings give it, shared with the world's table cache.
  std::shared_ptr<const PoolTemplateList> _templates = std::make_shared<const PoolTemplateList>();
  // Looked up by the name of every request and every return: a template's index by its name (the
  // first of each name), keyed by the names the list holds.
  std::unordered_map<std::string_view, int> _indexByName;
  std::vector<engine::Handle<engine::GameObject>> _objectParents;
  std::vector<std::deque<engine::Handle<engine::GameObject>>> _pooledObjects;
};

}  // namespace game
