#include "KOROlvModel.h"

#include "KORImplementationKORVA.h"
#include "KOROlvCodes.h"
#include "KOROlvDerived.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// The tolerance block of a new model: t1, resolution, model size, resolution squared, not used, t4, t5.
constexpr double kNewModelTolerances[KOROlvDataAreas::TolerancesPerModel] = {1e-3, 1e-6, 1e5, 1e-12,
                                                                               0.0,  1e-4, 1e-2, 0.0};
} // namespace

KOROlvModel& KOROlvModel::Instance()
{
  // Never destroyed: bound objects may be released by static destructors of other libraries.
  static KOROlvModel* instance = new KOROlvModel;
  return *instance;
}

KOROlvModel::KOROlvModel() = default;

KOROlvModel::~KOROlvModel() = default;

int KOROlvModel::CreateModel()
{
  const int number = _nextModel++;
  Model& model = _models[number];
  model.slot = _nextSlot++;
  const size_t gesEnd = static_cast<size_t>(model.slot + 1) * KOROlvDataAreas::GesWordsPerModel;
  if (_areas.ges.size() < gesEnd)
    _areas.ges.resize(gesEnd, 0);
  const size_t tolerStart = static_cast<size_t>(model.slot) * KOROlvDataAreas::TolerancesPerModel;
  if (_areas.toler.size() < tolerStart + KOROlvDataAreas::TolerancesPerModel)
    _areas.toler.resize(tolerStart + KOROlvDataAreas::TolerancesPerModel, 0.0);
  std::copy(std::begin(kNewModelTolerances), std::end(kNewModelTolerances), _areas.toler.begin() + tolerStart);
  std::fill(_areas.ges.begin() + static_cast<long>(gesEnd) - KOROlvDataAreas::GesWordsPerModel,
            _areas.ges.begin() + static_cast<long>(gesEnd), 0);
  return number;
}

bool KOROlvModel::HasModel(int iModel) const { return _models.count(iModel) != 0; }

void KOROlvModel::EraseModel(int iModel)
{
  auto found = _models.find(iModel);
  if (found == _models.end())
    return;
  // The model's list is emptied first, so that erasing each element does not search it again.
  const std::vector<int> elements = std::move(found->second.elements);
  found->second.elements.clear();
  for (int element : elements)
    EraseElement(element);
  _models.erase(found);
  _parentIndexes.clear();
  if (_current == iModel)
    SetCurrentModel(0);
}

bool KOROlvModel::SetCurrentModel(int iModel)
{
  if (iModel == 0)
  {
    _current = 0;
    std::fill(std::begin(_areas.decale), std::end(_areas.decale), 0);
    return true;
  }
  auto found = _models.find(iModel);
  if (found == _models.end())
    return false;
  _current = iModel;
  _areas.decale[1] = found->second.slot * KOROlvDataAreas::GesWordsPerModel;
  _areas.decale[4] = found->second.slot * KOROlvDataAreas::TolerancesPerModel;
  _areas.decale[8] = 0;
  return true;
}

bool KOROlvModel::SetUnit(int iModel, double iUnit)
{
  auto found = _models.find(iModel);
  if (found == _models.end() || !std::isfinite(iUnit) || iUnit <= 0.0)
    return false;
  found->second.unit = iUnit;
  return true;
}

double KOROlvModel::GetUnit(int iModel) const
{
  auto found = _models.find(iModel);
  return found == _models.end() ? 0.0 : found->second.unit;
}

bool KOROlvModel::SetPathName(int iModel, std::string iPath)
{
  auto found = _models.find(iModel);
  if (found == _models.end())
    return false;
  found->second.pathName = std::move(iPath);
  return true;
}

std::string KOROlvModel::GetPathName(int iModel) const
{
  auto found = _models.find(iModel);
  return found == _models.end() ? std::string() : found->second.pathName;
}

bool KOROlvModel::SetWorkspaceIdentifier(int iModel, std::string iIdentifier)
{
  auto found = _models.find(iModel);
  if (found == _models.end())
    return false;
  found->second.workspace = std::move(iIdentifier);
  return true;
}

std::string KOROlvModel::GetWorkspaceIdentifier(int iModel) const
{
  auto found = _models.find(iModel);
  return found == _models.end() ? std::string() : found->second.workspace;
}

int KOROlvModel::AddElement(int iModel, KOROlvElement iElement)
{
  auto model = _models.find(iModel);
  if (model == _models.end())
    return 0;
  const int number = _nextElement++;
  iElement.number = number;
  iElement.model = iModel;
  iElement.revision = 1;
  _elements[number] = std::move(iElement);
  model->second.elements.push_back(number);
  return number;
}

KOROlvElement* KOROlvModel::FindElementInMap(int iNumber) const
{
  auto found = _elements.find(iNumber);
  if (found == _elements.end())
    return nullptr;
  // Nodes of the map stay in place until erased, so the pointer holds until EraseElement.
  _lastNumber = iNumber;
  _lastElement = const_cast<KOROlvElement*>(&found->second);
  return _lastElement;
}

KOROlvElement* KOROlvModel::FindElement(int iModel, int iNumber)
{
  KOROlvElement* element = FindElement(iNumber);
  return element && element->model == iModel ? element : nullptr;
}

bool KOROlvModel::EraseElement(int iNumber)
{
  auto found = _elements.find(iNumber);
  if (found == _elements.end())
    return false;
  auto model = _models.find(found->second.model);
  if (model != _models.end())
  {
    auto& list = model->second.elements;
    list.erase(std::remove(list.begin(), list.end(), iNumber), list.end());
  }
  _elements.erase(found);
  _derived.erase(iNumber);
  _lastElement = nullptr;
  _lastDerived = nullptr;
  ReleaseBound(iNumber);
  return true;
}

int KOROlvModel::GetElementCount(int iModel) const
{
  auto found = _models.find(iModel);
  return found == _models.end() ? 0 : static_cast<int>(found->second.elements.size());
}

std::vector<int> KOROlvModel::GetElements(int iModel) const
{
  auto found = _models.find(iModel);
  return found == _models.end() ? std::vector<int>{} : found->second.elements;
}

void KOROlvModel::Touch(KOROlvElement& ioElement) { ++ioElement.revision; }

KORImplementationKORVA* KOROlvModel::GetBoundObject(int iNumber)
{
  auto found = _bound.find(iNumber);
  if (found != _bound.end())
    return found->second;
  const KOROlvElement* element = FindElement(iNumber);
  if (!element)
    return nullptr;
  std::string lateType = element->lateType;
  if (lateType.empty())
  {
    const int type = element->type == 232 ? element->subtype : element->type;
    const int subtype = element->type == 232 ? 1 : element->subtype;
    lateType = "KOR_" + std::to_string(type) + "_" + std::to_string(subtype);
  }
  auto* object = new KORImplementationKORVA(element->model, iNumber, lateType.c_str());
  _bound[iNumber] = object;
  return object;
}

bool KOROlvModel::Adopt(int iNumber, KORBaseUnknown* iObject)
{
  if (!iObject || !FindElement(iNumber))
    return false;
  iObject->AddRef();
  _adopted[iNumber].push_back(iObject);
  return true;
}

void KOROlvModel::ReleaseBound(int iNumber)
{
  if (auto adopted = _adopted.find(iNumber); adopted != _adopted.end())
  {
    const std::vector<KORBaseUnknown*> held = std::move(adopted->second);
    _adopted.erase(adopted);
    for (KORBaseUnknown* object : held)
      object->Release();
  }
  auto found = _bound.find(iNumber);
  if (found == _bound.end())
    return;
  KORImplementationKORVA* object = found->second;
  _bound.erase(found);
  object->Release();
}

int KOROlvModel::CreateStack(std::vector<int> iElements)
{
  const int number = _nextStack++;
  _stacks[number] = std::move(iElements);
  return number;
}

const std::vector<int>* KOROlvModel::FindStack(int iStack) const
{
  auto found = _stacks.find(iStack);
  return found == _stacks.end() ? nullptr : &found->second;
}

int KOROlvModel::CreateValueStack(std::vector<int> iValues)
{
  const int number = CreateStack(std::move(iValues));
  _valueStacks.insert(number);
  return number;
}

bool KOROlvModel::EraseStack(int iStack)
{
  _valueStacks.erase(iStack);
  return _stacks.erase(iStack) != 0;
}

int KOROlvModel::RecordRoutine(const char* iRoutine)
{
  if (_logging)
    _log.emplace_back(iRoutine);
  auto found = _injections.find(iRoutine);
  if (found == _injections.end())
    return 0;
  int code = 0;
  for (Injection& injection : found->second)
  {
    // Each armed failure counts the calls down to its own.
    if (injection.remaining > 0 && --injection.remaining == 0)
      code = injection.code;
  }
  return code;
}

int KOROlvModel::CountCalls(const char* iRoutine) const
{
  return static_cast<int>(std::count(_log.begin(), _log.end(), iRoutine));
}

void KOROlvModel::InjectFailure(const char* iRoutine, int iCallIndex, int iCode)
{
  if (!iRoutine || iCallIndex < 1 || iCode == 0)
    return;
  _injections[iRoutine].push_back({iCallIndex, iCode});
}

void KOROlvModel::Script(const char* iRoutine, KOROlvScriptedAnswer iAnswer)
{
  if (iRoutine)
    _scripts[iRoutine].push_back(std::move(iAnswer));
}

int KOROlvModel::ParentRank(const KOROlvElement& iHolder, int iElement)
{
  const std::vector<int>& parents = iHolder.parents;
  const auto scan = [&parents, iElement] {
    const auto found = std::find(parents.begin(), parents.end(), iElement);
    return found == parents.end() ? 0 : static_cast<int>(found - parents.begin()) + 1;
  };
  constexpr size_t kIndexedFrom = 64;
  if (parents.size() < kIndexedFrom)
    return scan();
  ParentIndex& index = _parentIndexes[iHolder.number];
  if (index.data == parents.data() && index.size == parents.size())
  {
    // A list rewritten in place keeps its address and size: an element the index misses is looked for
    // again, and a rank that no longer holds it rebuilds the index.
    const auto found = index.ranks.find(iElement);
    if (found == index.ranks.end())
      return scan();
    if (parents[static_cast<size_t>(found->second) - 1] == iElement)
      return found->second;
  }
  index.data = parents.data();
  index.size = parents.size();
  index.ranks.clear();
  for (size_t i = 0; i < parents.size(); ++i)
    index.ranks.try_emplace(parents[i], static_cast<int>(i) + 1);
  const auto found = index.ranks.find(iElement);
  return found == index.ranks.end() ? 0 : found->second;
}

bool KOROlvModel::TakeScripted(const char* iRoutine, KOROlvScriptedAnswer& oAnswer)
{
  auto found = iRoutine ? _scripts.find(iRoutine) : _scripts.end();
  if (found == _scripts.end() || found->second.empty())
    return false;
  oAnswer = std::move(found->second.front());
  found->second.pop_front();
  return true;
}

const KOROlvDerived* KOROlvModel::MakeDerived(const KOROlvElement& iElement, int& oCode)
{
  std::shared_ptr<KOROlvDerived>& slot = _derived[iElement.number];
  if (!slot || slot->revision != iElement.revision)
  {
    auto made = std::make_shared<KOROlvDerived>();
    oCode = KOROlvMakeDerived(iElement, *made);
    if (oCode)
    {
      if (iElement.number == _lastDerivedNumber)
        _lastDerived = nullptr;
      slot.reset();
      return nullptr;
    }
    slot = std::move(made);
  }
  oCode = KOROlvCode::Ok;
  _lastDerivedNumber = iElement.number;
  _lastDerivedRevision = iElement.revision;
  _lastDerived = slot.get();
  return _lastDerived;
}
