#ifndef KORSiFiShuttleCommandFixture_h
#define KORSiFiShuttleCommandFixture_h

#include "KORApplicationFrame.h"
#include "KORChildProcess.h"
#include "KORCommandHeader.h"
#include "KOREventLoop.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORFrmEditor.h"
#include "KORIMovable.h"
#include "KORISiList.h"
#include "KORISiShuttle.h"
#include "KORISiShuttleFactory.h"
#include "KORMathLine.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"
#include "KORPathElement.h"
#include "KORSiFiContShuttle.h"
#include "KORSiFiShuttleCommand.h"
#include "KORSiLaList_SiList.h"
#include "KORSiMuProduct.h"
#include "KORSiMuSphere.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A product document: a feature document of a type, so that its file can be written and read back.
class KORSiFiCommandDocument : public KORFeatureDocument
{
public:
  KORSiFiCommandDocument() { SetType("Product"); }
};

// A feature document shown in the current editor of a frame, with products placed in tilted frames
// off the origin, and the means to make lists and shuttles of them.
class KORSiFiShuttleCommandFixture : public testing::Test
{
protected:
  KORSiFiShuttleCommandFixture()
  {
    _editor = _frame->CreateEditor(_document);
  }
  ~KORSiFiShuttleCommandFixture() override
  {
    if (KORSiFiShuttleCommand::_Argument)
    {
      KORSiFiShuttleCommand::_Argument->Release();
      KORSiFiShuttleCommand::_Argument = nullptr;
    }
    _frame.reset();
    _document->Release();
  }

  static KORMathTransformation Tilted(double iAngle, double iX, double iY, double iZ)
  {
    return KORMathTransformation(KORMathVector(iX, iY, iZ)) *
           KORMathTransformation(iAngle, KORMathLine(KORMathPoint(1., 2., 3.), KORMathVector(1., 1., 2.)));
  }
  KORFeature* Product(const char* iName, const KORMathTransformation& iPosition, double iRadius = 1.)
  {
    KORSiMuSphere sphere;
    sphere.centre = KORMathPoint(0.5, -0.25, 0.75);
    sphere.radius = iRadius;
    return KORSiMuProduct::Create(_document, iName, iPosition, sphere, nullptr, 1);
  }
  KORISiList_var List(const char* iName, int iType, const std::vector<KORFeature*>& iObjects)
  {
    KORISiList* made = KORSiLaList_SiList::CreateList(_document, iName, iType);
    KORISiList_var list(made);
    if (made)
      made->Release();
    for (KORFeature* object : iObjects)
      if (list)
        list->AddObject(object, 0, 1);
    return list;
  }
  KORISiShuttle_var Shuttle(KORISiList* iList)
  {
    KORISiShuttleFactory* factory = KORSiFiContShuttle::GetFactory(_document);
    if (!factory)
      return nullptr;
    KORISiShuttle* made = factory->NewShuttle("Shuttle.1", iList);
    factory->Release();
    KORISiShuttle_var shuttle(made);
    if (made)
      made->Release();
    return shuttle;
  }
  static KORMathTransformation PositionOf(KORBaseUnknown* iObject)
  {
    KORMathTransformation position;
    if (KORIMovable_var movable(iObject); movable)
      movable->GetPosition(position, nullptr);
    return position;
  }
  static KORPathElement PathTo(std::initializer_list<KORBaseUnknown*> iObjects)
  {
    KORPathElement path;
    for (KORBaseUnknown* object : iObjects)
      path.AddChildElement(object);
    return path;
  }
  static std::vector<KORBaseUnknown*> ObjectsOf(KORISiList* iList)
  {
    std::vector<KORBaseUnknown*> objects;
    KORListValKORBaseUnknown_var list;
    if (iList)
      iList->GetListOfObjects(list);
    for (const KORBaseUnknown_var& object : list)
      objects.push_back(object ? object->GetImpl(0) : nullptr);
    return objects;
  }
  int MemberCount(const char* iType) const
  {
    KORListValKORBaseUnknown_var members;
    _document->ListMembersHere(nullptr, members);
    int count = 0;
    for (const KORBaseUnknown_var& member : members)
    {
      KORBaseUnknown* implementation = member ? member->GetImpl(0) : nullptr;
      if (implementation && implementation->IsAKindOf("KORFeature") &&
          static_cast<KORFeature*>(implementation)->GetType() == KORUnicodeString(iType))
        ++count;
    }
    return count;
  }

  // Starts the command by its header, loaded by name, and lets the loop run it.
  KORSiFiShuttleCommand* StartByHeader()
  {
    if (!_header)
      _header = std::make_unique<KORCommandHeader>("SimulationMove", "KORFittingSimulation", "KORSiFiShuttleCommand");
    auto* command = static_cast<KORSiFiShuttleCommand*>(_header->StartCommand());
    Loop().Run();
    return command;
  }
  void Post(KORUserEvent::Kind iKind, const char* iWidget, const char* iText = "")
  {
    KORUserEvent event = KORUserEvent::On(iWidget, iKind);
    event.text = iText;
    Loop().Post(event);
    Loop().Run();
  }
  KOREventLoop& Loop() const { return _frame->GetEventLoop(); }

  std::unique_ptr<KORApplicationFrame> _frame = std::make_unique<KORApplicationFrame>();
  KORFeatureDocument* _document = new KORSiFiCommandDocument();
  KORFrmEditor* _editor = nullptr;
  std::unique_ptr<KORCommandHeader> _header;
};

#endif
