#include "KORSiFiShuttle_SiDrivableObject.h"

#include "KOR3DBagRep.h"
#include "KORFeature.h"
#include "KORI3DGeoVisu.h"
#include "KORIASiSiDrivableObject.h"
#include "KORIMovable.h"
#include "KORIProduct.h"
#include "KORISelectMove3D.h"
#include "KORISiList.h"
#include "KORITRQSelectMove3D.h"
#include "KORPathElement.h"
#include "KORSiFiShuttleStartUp.h"
#include "KORSiFiShuttle_3DCompassSnap.h"
#include "KORSiFiShuttle_3DGeoVisu.h"
#include "KORSiFiShuttle_SiShuttle.h"
#include "KORSiMuManipController.h"
#include "KORSiMuServices.h"
#include "TIE_KORIASiSiDrivableObject.h"
#include "TIE_KORISelectMove3D.h"
#include "TIE_KORITRQSelectMove3D.h"

#include <cstring>
#include <unordered_map>
#include <unordered_set>

KORImplementClass(KORSiFiShuttle_SiDrivableObject, DataExtension, KORFeatureExtension, FittingSimulation)
KORImplementTIE(KORISelectMove3D, KORSiFiShuttle_SiDrivableObject)
KORImplementTIE(KORITRQSelectMove3D, KORSiFiShuttle_SiDrivableObject)
KORImplementTIE(KORIASiSiDrivableObject, KORSiFiShuttle_SiDrivableObject)

namespace
{
constexpr int KORSiFiStateSize = 24;

struct KORSiFiDrivableRegistration
{
  KORSiFiDrivableRegistration()
  {
    KORFeatureExtension::Register<KORSiFiShuttle_SiDrivableObject>(KORSiFiShuttleType,
                                                                   KORISelectMove3D::MetaObject());
    KORFeatureExtension::Register<KORSiFiShuttle_SiDrivableObject>(KORSiFiShuttleType,
                                                                   KORITRQSelectMove3D::MetaObject());
    KORFeatureExtension::Register<KORSiFiShuttle_SiDrivableObject>(KORSiFiShuttleType,
                                                                   KORIASiSiDrivableObject::MetaObject());
  }
};
const KORSiFiDrivableRegistration SiFiDrivableRegistration;

// The representation matrix of a product as a transformation; false when it has none.
bool KORSiFiRepMatrix(KORIProduct* iProduct, KORMathTransformation& oMatrix)
{
  double coefficients[12];
  if (!iProduct || !iProduct->GetRepresentationMatrix(coefficients))
    return false;
  oMatrix.SetCoef(coefficients);
  return true;
}

// oAB = A x B on the coefficients of two transformations (three columns, then the translation): the
// one product a step makes per object, written out so that it builds no intermediate objects.
void KORSiFiCompose(const double iA[12], const double iB[12], double oAB[12])
{
  for (int column = 0; column < 4; ++column)
  {
    const double* b = iB + 3 * column;
    for (int row = 0; row < 3; ++row)
    {
      const double product = iA[row] * b[0] + iA[3 + row] * b[1] + iA[6 + row] * b[2];
      oAB[3 * column + row] = column == 3 ? product + iA[9 + row] : product;
    }
  }
}

// Marks a shuttle busy for a scope.
class KORSiFiBusy
{
public:
  explicit KORSiFiBusy(bool& ioBusy) : _busy(ioBusy) { _busy = true; }
  ~KORSiFiBusy() { _busy = false; }
  KORSiFiBusy(const KORSiFiBusy&) = delete;
  KORSiFiBusy& operator=(const KORSiFiBusy&) = delete;

private:
  bool& _busy;
};
} // namespace

KORSiFiShuttle_SiDrivableObject::KORSiFiShuttle_SiDrivableObject(KORFeature* iFeature)
  : KORFeatureExtension(iFeature)
{
}

KORSiFiShuttle_SiDrivableObject::~KORSiFiShuttle_SiDrivableObject() = default;

KORSiFiShuttle_SiDrivableObject* KORSiFiShuttle_SiDrivableObject::Of(KORBaseUnknown* iObject)
{
  if (!KORSiFiShuttle_SiShuttle::Of(iObject))
    return nullptr;
  KORFeatureExtension* extension =
    FindOrMake(iObject->GetImpl(0), MetaObject(), [](KORFeature* iFeature) -> KORFeatureExtension* {
      return new KORSiFiShuttle_SiDrivableObject(iFeature);
    });
  if (!extension)
    return nullptr;
  extension->Release();
  return static_cast<KORSiFiShuttle_SiDrivableObject*>(extension);
}

HRESULT KORSiFiShuttle_SiDrivableObject::GetNbStateValues(short& oCount)
{
  oCount = 1;
  return 0;
}

HRESULT KORSiFiShuttle_SiDrivableObject::GetStateValueName(int iIndex, KORUnicodeString& oName)
{
  if (iIndex == 1)
    oName = KORUnicodeString("Position");
  return 0;
}

HRESULT KORSiFiShuttle_SiDrivableObject::GetStateValueIndex(const KORUnicodeString& iName, short& oIndex)
{
  if (iName == KORUnicodeString("Position"))
    oIndex = 1;
  return 0;
}

HRESULT KORSiFiShuttle_SiDrivableObject::GetStateValueType(int iIndex, int& oType)
{
  if (iIndex == 1)
    oType = 3;
  return 0;
}

HRESULT KORSiFiShuttle_SiDrivableObject::GetStateValueSize(int iIndex, short& oSize)
{
  if (iIndex == 1)
    oSize = KORSiFiStateSize;
  return 0;
}

HRESULT KORSiFiShuttle_SiDrivableObject::SetStateValue(int iIndex, const double* iValues, int iCount)
{
  // A short or missing value is refused before anything moves.
  if (iIndex != 1 || !iValues || iCount < KORSiFiStateSize)
    return 0;
  KORMathTransformation frame(iValues);
  Drive(frame, 0, 0);
  const KORMathTransformation axisFrame(iValues + 12);
  if (auto* controller = static_cast<KORSiMuManipController*>(_controller))
  {
    const KORMathAxis axis = axisFrame * KORMathAxis();
    KORISelectMove3D_var self(static_cast<KORBaseUnknown*>(GetFeature()));
    controller->SetPosition(axis, self);
    _manipulatorAxis = axis;
  }
  return 0;
}

HRESULT KORSiFiShuttle_SiDrivableObject::GetStateValue(int iIndex, double* oValues, int iCount)
{
  if (iIndex != 1 || !oValues || iCount < KORSiFiStateSize)
    return 0;
  GetReferencePosition().GetCoef(oValues);
  if (_controller)
    KORMathTransformation(KORMathAxis(), _manipulatorAxis).GetCoef(oValues + 12);
  else
    std::memcpy(oValues + 12, oValues, 12 * sizeof(double));
  return 0;
}

HRESULT KORSiFiShuttle_SiDrivableObject::AttachManipulator(KORBaseUnknown* iManipulator)
{
  if (KORSiFiShuttle_3DCompassSnap* snap = KORSiFiShuttle_3DCompassSnap::Of(GetFeature()))
  {
    // The snap looks for the shuttle in a picked path: give it one holding the shuttle alone.
    KORPathElement path;
    path.AddChildElement(GetFeature());
    KORMathAxis axis;
    if (snap->SnapCompass(&path, &axis) == 0)
      _manipulatorAxis = axis;
  }
  _controller = iManipulator && std::strcmp(iManipulator->IsA(), "KORSiMuManipController") == 0 ? iManipulator
                                                                                                 : nullptr;
  return 0;
}

HRESULT KORSiFiShuttle_SiDrivableObject::DetachManipulator()
{
  _controller = nullptr;
  return 0;
}

void KORSiFiShuttle_SiDrivableObject::RefreshAxis()
{
  if (auto* controller = static_cast<KORSiMuManipController*>(_controller))
    controller->GetPosition(_manipulatorAxis);
}

HRESULT KORSiFiShuttle_SiDrivableObject::BeginMove(const KORMathTransformation* iTransformation)
{
  _basePosition = GetReferencePosition();
  if (iTransformation)
    Drive(*iTransformation * _basePosition, 0, 0);
  RefreshAxis();
  return 0;
}

HRESULT KORSiFiShuttle_SiDrivableObject::Move(const KORMathTransformation* iTransformation)
{
  if (iTransformation)
    Drive(*iTransformation * _basePosition, 0, 1);
  RefreshAxis();
  return 0;
}

HRESULT KORSiFiShuttle_SiDrivableObject::EndMove(const KORMathTransformation* iTransformation)
{
  if (iTransformation)
  {
    // The identity ends nothing: the shuttle is drawn at its base and the move stays open.
    if (iTransformation->IsIdentity(0.))
      Drive(_basePosition, 0, 2);
    else
      Drive(*iTransformation * _basePosition, 1, 2);
  }
  RefreshAxis();
  return 0;
}

int KORSiFiShuttle_SiDrivableObject::GetSelectedAnchor()
{
  KORSiFiShuttle_3DCompassSnap* snap = KORSiFiShuttle_3DCompassSnap::Of(GetFeature());
  return snap ? snap->GetSelectedAnchor() : 0;
}

void KORSiFiShuttle_SiDrivableObject::Redraw(const KORMathTransformation& iFrame)
{
  _drawnFrame = iFrame;
  // The shuttle's drawing is kept by its feature once made: a step asks no interface for it.
  auto* kept = static_cast<KORSiFiShuttle_3DGeoVisu*>(
    GetFeature()->FindKeptExtension(KORSiFiShuttle_3DGeoVisu::MetaObject()));
  KORI3DGeoVisu_var visu(kept ? nullptr : static_cast<KORBaseUnknown*>(GetFeature()));
  // A shuttle is drawn as a bag placed by its matrix.
  KORRep* rep = kept ? kept->GiveRep() : visu ? visu->GiveRep() : nullptr;
  auto* bag = static_cast<KOR3DBagRep*>(rep);
  if (!bag)
    return;
  double coefficients[12];
  iFrame.GetCoef(coefficients);
  bag->SetMatrix(KOR4x4Matrix::FromCoefficients(coefficients));
}

KORMathTransformation KORSiFiShuttle_SiDrivableObject::GetReferencePosition()
{
  KORSiFiShuttle_SiShuttle* shuttle = KORSiFiShuttle_SiShuttle::Of(GetFeature());
  if (!shuttle)
    return {};
  if (_moving)
    return _savedAnchor;
  KORMathTransformation reference;
  if (_controller)
  {
    const int selected = GetSelectedAnchor();
    if (selected >= 0)
      shuttle->GetAnchor(reference, selected);
    return reference;
  }
  shuttle->GetAnchor(reference, 0);
  return reference;
}

void KORSiFiShuttle_SiDrivableObject::Drive(const KORMathTransformation& iT, int iFinal, int iMode)
{
  KORSiFiShuttle_SiShuttle* shuttle = KORSiFiShuttle_SiShuttle::Of(GetFeature());
  // A move that is not finite would write infinities and NaN into the anchor and every product.
  if (!shuttle || _driving || !KORSiFiShuttle_SiShuttle::IsFinite(iT))
    return;
  const KORSiFiBusy busy(_driving);
  if (iMode == 0)
    SavePosition(GetFeature());
  KORMathTransformation stored;
  shuttle->GetAnchor(stored, 0);
  if (iFinal)
  {
    _savedAnchor = stored;
    _moving = 0;
  }
  else if (!_moving)
  {
    _savedAnchor = stored;
    _moving = 1;
  }
  KORMathTransformation inverse;
  _savedAnchor.Inverse(inverse);
  if (_axisOnly)
  {
    const int selected = GetSelectedAnchor();
    if (selected == 0)
    {
      shuttle->SetAnchor(iT, 0);
      shuttle->ComputeItemPositions(-1);
    }
    else if (selected > 0)
    {
      shuttle->SetAnchor(iT, selected);
      KORSiMuModifyModelEvent(GetFeature(), nullptr);
    }
    return;
  }
  if (iFinal)
  {
    shuttle->SetAnchor(iT, 0);
    _moving = 0;
  }
  else
  {
    _savedAnchor = iT;
    _moving = 1;
    Redraw(iT);
  }
  DriveProducts(*shuttle, iT, inverse, iFinal, iMode);
}

void KORSiFiShuttle_SiDrivableObject::GatherDriven(KORSiFiShuttle_SiShuttle& iShuttle)
{
  _driven.clear();
  _groups.clear();
  std::vector<KORISiList_var> lists;
  const int count = iShuttle.GetNbProductLists();
  for (int i = 0; i < count; ++i)
  {
    KORISiList* list = iShuttle.GetProductList(i);
    lists.emplace_back(list);
    if (list)
      list->Release();
  }
  // Everything the shuttles of this move carry, nested ones included: a product under any of them
  // follows it and is not moved again.
  Carried above = std::move(_carriedAbove);
  _carriedAbove = {};
  std::unordered_set<KORBaseUnknown*> carried = std::move(above.tree);
  KORListValKORBaseUnknown_var everything;
  std::unordered_set<KORBaseUnknown*> visited;
  iShuttle.AppendObjects(everything, visited);
  for (const KORBaseUnknown_var& object : everything)
    if (object)
      carried.insert(object->GetImpl(0));
  std::unordered_map<KORBaseUnknown*, int> groupOf;
  // An object that a carrying shuttle's own list holds is moved there.
  std::unordered_set<KORBaseUnknown*> taken = std::move(above.taken);
  for (const KORISiList_var& list : lists)
  {
    if (!list)
      continue;
    DrivenList entry;
    if (Of(list))
    {
      entry.nested = KORBaseUnknown_var(list->GetImpl(0));
      _driven.push_back(std::move(entry));
      continue;
    }
    KORListValKORBaseUnknown_var objects;
    list->GetListOfObjects(objects);
    for (const KORBaseUnknown_var& object : objects)
    {
      if (!object)
        continue;
      DrivenObject driven;
      driven.object = KORBaseUnknown_var(object->GetImpl(0));
      // An object in two lists is moved once.
      if (!taken.insert(driven.object.GetPointer()).second)
        continue;
      driven.movable = KORIMovable_var(object.GetPointer());
      driven.product = KORIProduct_var(object.GetPointer());
      // A product under a father this move carries follows its father: moving it too would move it twice.
      KORBaseUnknown* nearest = nullptr;
      std::vector<KORIProduct_var> fathers;
      bool follows = false;
      KORIProduct* father = driven.product ? driven.product->GetFatherProduct() : nullptr;
      for (int depth = 0; father && depth < 256; ++depth)
      {
        fathers.emplace_back(father);
        KORBaseUnknown* implementation = father->GetImpl(0);
        if (!nearest)
          nearest = implementation;
        follows = follows || carried.count(implementation) != 0;
        KORIProduct* next = father->GetFatherProduct();
        father->Release();
        father = next;
      }
      if (father)
        father->Release();
      if (follows)
        continue;
      driven.drawn = driven.product && driven.product->GetRepresentationMatrix(driven.start);
      const auto [found, added] = groupOf.emplace(nearest, static_cast<int>(_groups.size()));
      driven.group = found->second;
      if (added)
      {
        DrivenGroup group;
        group.father = nearest;
        for (const KORIProduct_var& each : fathers)
        {
          KORMathTransformation own;
          if (KORSiFiRepMatrix(each, own))
            group.parent = own * group.parent;
        }
        group.valid = group.parent.Inverse(group.parentInverse);
        _groups.push_back(group);
      }
      entry.objects.push_back(std::move(driven));
    }
    _driven.push_back(std::move(entry));
  }
  _carriedHere.tree = std::move(carried);
  _carriedHere.taken = std::move(taken);
}

void KORSiFiShuttle_SiDrivableObject::DriveProducts(KORSiFiShuttle_SiShuttle& iShuttle, const KORMathTransformation& iT,
                                                    const KORMathTransformation& iFromInverse, int iFinal, int iMode)
{
  // What a move drives, with what does not change during it, is gathered at its start: a step is
  // one product per object.
  if (iMode == 0 || _driven.empty())
  {
    GatherDriven(iShuttle);
    _driveOriginInverse = iFromInverse;
  }
  // From the last frame drawn, and from where the move started.
  const KORMathTransformation delta = iT * iFromInverse;
  const KORMathTransformation sinceStart = iT * _driveOriginInverse;
  if (!iFinal)
    for (DrivenGroup& group : _groups)
      (group.parentInverse * sinceStart * group.parent).GetCoef(group.step);
  const KORMathTransformation identity;
  for (const DrivenList& list : _driven)
  {
    if (list.nested)
    {
      KORSiFiShuttle_SiDrivableObject* nested = Of(list.nested);
      if (!nested || nested->_driving)
        continue;
      if (iMode == 0 || nested->_driven.empty())
        nested->_carriedAbove = _carriedHere;
      if (iMode == 0)
      {
        SavePosition(list.nested);
        nested->BeginMove(&sinceStart);
      }
      else if (iMode == 1)
        nested->Move(iFinal ? &delta : &sinceStart);
      else
        // An end that ends nothing here ends nothing there either.
        nested->EndMove(iFinal ? &delta : &identity);
      continue;
    }
    for (const DrivenObject& driven : list.objects)
    {
      // A product deleted meanwhile is no longer moved.
      if (driven.object->IsNull())
        continue;
      if (iMode == 0)
        SavePosition(driven.object);
      if (iFinal)
      {
        KORMathTransformation local;
        if (!driven.movable || !driven.movable->GetPosition(local, nullptr))
          continue;
        const KORMathTransformation fathers = KORSiMuGetAbsolutePosition(driven.movable, 1);
        KORMathTransformation fathersInverse;
        if (!fathers.Inverse(fathersInverse))
          continue;
        driven.movable->SetPosition(fathersInverse * delta * fathers * local, nullptr);
        continue;
      }
      const DrivenGroup& group = _groups[static_cast<size_t>(driven.group)];
      if (!driven.drawn || !group.valid)
        continue;
      double coefficients[12];
      KORSiFiCompose(group.step, driven.start, coefficients);
      driven.product->SetRepresentationMatrix(coefficients);
    }
  }
  if (iFinal)
  {
    _driven.clear();
    _groups.clear();
    _carriedHere = {};
  }
}

KORMathTransformation KORSiFiShuttle_SiDrivableObject::GetParentRepMatrix(KORBaseUnknown* iObject)
{
  KORMathTransformation matrix;
  KORIProduct_var product(iObject);
  if (!product)
    return matrix;
  KORIProduct* first = product->GetFatherProduct();
  KORIProduct_var father(first);
  if (first)
    first->Release();
  // Deep enough for any product structure; a cycle of fathers stops here.
  for (int depth = 0; father && depth < 256; ++depth)
  {
    KORMathTransformation own;
    if (KORSiFiRepMatrix(father, own))
      matrix = own * matrix;
    KORIProduct* next = father->GetFatherProduct();
    father = next;
    if (next)
      next->Release();
  }
  return matrix;
}

void KORSiFiShuttle_SiDrivableObject::SavePosition(KORBaseUnknown* iObject)
{
  KORBaseUnknown* implementation = iObject ? iObject->GetImpl(0) : nullptr;
  if (!implementation)
    return;
  // The shuttle's own entry holds no reference: the shuttle keeps this extension.
  const bool self = implementation == GetFeature();
  for (const auto& [object, position] : _saved)
    if (self ? !object : object.GetPointer() == implementation)
      return;
  KORMathTransformation position;
  if (KORSiFiShuttle_SiShuttle* shuttle = KORSiFiShuttle_SiShuttle::Of(implementation))
    shuttle->GetAnchor(position, 0);
  else if (KORIMovable_var movable(implementation); movable)
    movable->GetPosition(position, nullptr);
  _saved.emplace_back(self ? KORBaseUnknown_var() : KORBaseUnknown_var(implementation), position);
}

void KORSiFiShuttle_SiDrivableObject::RestorePositions()
{
  if (_restoring)
    return;
  const KORSiFiBusy busy(_restoring);
  // Restoring may drive nested shuttles, which save nothing here: work on the list as it is now.
  const auto saved = _saved;
  for (const auto& [object, position] : saved)
  {
    KORBaseUnknown* implementation = object.GetPointer();
    if (!implementation)
    {
      Drive(position, 1, 1);
      continue;
    }
    if (KORSiFiShuttle_SiDrivableObject* nested = Of(implementation))
    {
      nested->RestorePositions();
      continue;
    }
    KORIMovable_var movable(implementation);
    if (movable)
      movable->SetPosition(position, nullptr);
  }
  ClearSavedPositions();
  _driven.clear();
  _groups.clear();
}
