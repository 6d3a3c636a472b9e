#include "KORTOVTestGeometry.h"

#include "KORMathTransformation.h"
#include "KORTOVContainer.h"
#include "TIE_KORGeometry.h"

KORImplementClass(KORTOVTestGeometry, DataExtension, KORGeometryTOV, GeometricObjectsTOV)
KORImplementTIE(KORGeometry, KORTOVTestGeometry)
KORImplementClass(KORTOVPlainGeometry, DataExtension, KORGeometryTOV, GeometricObjectsTOV)
KORImplementTIE(KORGeometry, KORTOVPlainGeometry)

KORTOVTestGeometry::KORTOVTestGeometry(std::string iName, std::vector<std::string>* ioJournal)
  : _name(std::move(iName)), _journal(ioJournal)
{
  SetInterface(CreateTIEKORGeometryKORTOVTestGeometry(this));
}

void KORTOVTestGeometry::RestOn(KORGeometryTOV* iSupport, KORSubscription iKind)
{
  auto asGeometry = [](KORGeometryTOV* iGeometry) {
    return iGeometry ? static_cast<KORGeometry*>(iGeometry->GetInterface()) : nullptr;
  };
  SubscribeTo(asGeometry(iSupport), asGeometry(_support), iKind);
  _support = iSupport;
  _kind = iKind;
}

void KORTOVTestGeometry::IsModified()
{
  if (_journal)
    _journal->push_back(_name + " modified");
  KORGeometryTOV::IsModified();
}

void KORTOVTestGeometry::IsTrimmed()
{
  if (_journal)
    _journal->push_back(_name + " trimmed");
  KORGeometryTOV::IsTrimmed();
}

void KORTOVTestGeometry::ApplyTransformation(const KORMathTransformation& iTransformation)
{
  KORMathBox moved;
  moved.SetToEmpty();
  moved.AddInside(iTransformation * _box.GetLow());
  moved.AddInside(iTransformation * _box.GetHigh());
  _box = moved;
  IsModified();
}

void KORTOVTestGeometry::Clear()
{
  if (_support)
    RestOn(nullptr, _kind);
  KORGeometryTOV::Clear();
}

KORTOVPlainGeometry::KORTOVPlainGeometry() { SetInterface(CreateTIEKORGeometryKORTOVPlainGeometry(this)); }

void KORTOVAddToContainer(KORTOVContainer* iContainer, KORTOVObject* iObject, KORTOVMode iMode)
{
  iObject->SetContainerImpl(iContainer);
  iContainer->Add(iObject, 1);
  iObject->SetMode(iMode);
}
