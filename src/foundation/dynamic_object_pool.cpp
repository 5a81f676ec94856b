#include "foundation/dynamic_object_pool.h"

#include <algorithm>
#include <utility>

#include "engine/core/excerpt.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/resource_loader.h"
#include "foundation/table_cache.h"

namespace game {

void DynamicObjectPool::SetTemplates(const PoolTemplateList& list) {
  SetTemplates(std::make_shared<const PoolTemplateList>(list));
}

void DynamicObjectPool::SetTemplates(std::shared_ptr<const PoolTemplateList> templates) {
  _templates = templates ? std::move(templates) : std::make_shared<const PoolTemplateList>();
  const PoolTemplateList& list = *_templates;
  const std::vector<std::string>& prefabs = list._objectPrefabs;
  _objectParents.clear();
  _indexByName.clear();
  for (std::size_t i = 0; i < prefabs.size(); ++i) _indexByName.emplace(prefabs[i], static_cast<int>(i));
  engine::BoundedLog log(engine::LogLevel::Error, "DynamicObjectPool");
  // A handful of parents hold every template's copies: each is searched for once, since a search
  // walks the whole scene.
  std::vector<std::pair<std::string_view, engine::GameObject*>> found;
  for (std::size_t i = 0; i < prefabs.size(); ++i) {
    const std::string& parentName = i < list._objectParents.size() ? list._objectParents[i] : std::string();
    engine::GameObject* parent = nullptr;
    if (!parentName.empty()) {
      auto known =
          std::find_if(found.begin(), found.end(), [&](const auto& entry) { return entry.first == parentName; });
      if (known == found.end()) known = found.insert(found.end(), {parentName, world().FindObject(parentName)});
      parent = known->second;
    }
    if (!parent) {
      log.Write("DynamicObjectPool: no object " + engine::QuotedExcerpt(parentName) + " to hold copies of " +
                engine::QuotedExcerpt(prefabs[i]) + "; they go to the scene root");
    }
    _objectParents.emplace_back(parent);
  }
  // Requests and returns work before Init too; Init only adds the copies made in advance.
  _pooledObjects.assign(prefabs.size(), {});
}

bool DynamicObjectPool::LoadTemplates(std::string_view settingsPath) {
  std::shared_ptr<const PoolTemplateList> list =
      TableCache::Of(world()).Share<PoolTemplateList>(settingsPath, "the pool knows no template", IfMissing::Log);
  const bool found = list != nullptr;
  SetTemplates(std::move(list));
  return found;
}

void DynamicObjectPool::Init() {
  const PoolTemplateList& list = *_templates;
  _pooledObjects.assign(Prefabs().size(), {});
  for (std::size_t i = 0; i < Prefabs().size(); ++i) {
    const int copies = i < list._amountToBuffer.size() ? list._amountToBuffer[i] : list._defaultBufferAmount;
    // A copy is kept under its name, the first template of that name: looked up once, not per copy.
    const int keptAs = copies > 0 ? IndexOf(Prefabs()[i]) : -1;
    for (int n = 0; n < copies; ++n) {
      engine::GameObject* copy = MakeCopy(i);
      if (!copy) break;  // an unknown template is logged once by the world, not once per copy
      Keep(*copy, static_cast<std::size_t>(keptAs));
    }
  }
}

engine::GameObject* DynamicObjectPool::GetObjectForType(std::string_view objectType, bool onlyPooled) {
  const int index = IndexOf(objectType);
  if (index < 0) return nullptr;
  const auto i = static_cast<std::size_t>(index);
  engine::GameObject* object = nullptr;
  if (onlyPooled && i < _pooledObjects.size()) {
    auto& kept = _pooledObjects[i];
    // A kept copy destroyed with its parent meanwhile reads as empty and is passed over.
    while (!object && !kept.empty()) {
      object = kept.front().Get();
      kept.pop_front();
    }
  }
  if (!object) object = MakeCopy(i);
  if (object) object->SetActive(true);
  return object;
}

bool DynamicObjectPool::PoolObject(engine::GameObject* obj, bool onlyPooled) {
  if (!obj) return false;
  const int index = IndexOf(obj->Name());
  if (index < 0) return false;
  if (!onlyPooled) {
    obj->world().Destroy(obj);
    return true;
  }
  Keep(*obj, static_cast<std::size_t>(index));
  return true;
}

void DynamicObjectPool::Keep(engine::GameObject& obj, std::size_t index) {
  obj.SetActive(false);
  obj.transform().SetLocalPosition(engine::Vector3::Zero());
  // Handles from the object's last use read as empty from now on; a second return of the same
  // object therefore leaves only one live entry in the list.
  obj.Recycle();
  if (_pooledObjects.size() <= index) _pooledObjects.resize(Prefabs().size());
  _pooledObjects[index].emplace_back(&obj);
}

int DynamicObjectPool::PooledCount(std::string_view objectType) const {
  const int index = IndexOf(objectType);
  if (index < 0 || static_cast<std::size_t>(index) >= _pooledObjects.size()) return 0;
  int alive = 0;
  for (const auto& handle : _pooledObjects[static_cast<std::size_t>(index)]) alive += handle ? 1 : 0;
  return alive;
}

int DynamicObjectPool::IndexOf(std::string_view name) const {
  const auto it = _indexByName.find(name);
  return it == _indexByName.end() ? -1 : it->second;
}

engine::GameObject* DynamicObjectPool::MakeCopy(std::size_t index) {
  engine::World& w = world();
  const std::string& name = Prefabs()[index];
  engine::GameObject* copy = w.Instantiate(name);
  if (!copy) return nullptr;
  copy->SetName(name);
  if (engine::GameObject* parent = _objectParents[index].Get()) copy->transform().SetParent(&parent->transform(), true);
  copy->transform().SetLocalScale(engine::Vector3::One());
  return copy;
}

}  // namespace game
