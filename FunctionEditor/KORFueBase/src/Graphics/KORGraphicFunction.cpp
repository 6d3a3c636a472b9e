#include "KORGraphicFunction.h"

#include "KOR2DBagRep.h"
#include "KOR2DManipulator.h"
#include "KOR2DViewer.h"
#include "KORFEAxisRep.h"
#include "KORFETraces.h"
#include "KORFunction.h"
#include "KORPrimaryFunction.h"
#include "KORPrimaryFunctionRep.h"
#include "KORPrimaryFunctionStartRep.h"
#include "KORRuler.h"
#include "KORRulerRep.h"
#include "KORTrace.h"
#include "KORXYPlotDocument.h"
#include "KORYAxis.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>

// The point count of the polyline piece of a function over an explicit range, 0 for other functions
// (KORPrimaryFunctionPtPtRep.cpp).
int KORGraphicPolylinePointCount(KORFunction* iFunction);
// The editor's run trace (KORGraphicObj.cpp).
void GraphicRunTrace(const std::string& iText);

namespace
{
void GraphicDebugTrace(const char* iText)
{
  if (KORFEDebugTrace)
    KORFEDebugTrace->TraPutLN(iText);
}

// Line types 0-63 and thicknesses below 16 as given, others as 1.
int DrawableLineType(int iType) { return iType >= 0 && iType <= 63 ? iType : 1; }
int DrawableThickness(int iThickness) { return iThickness >= 0 && iThickness < 16 ? iThickness : 1; }

KORGraphicAttributeSet ColourSet(const KORFEColor& iColor)
{
  KORGraphicAttributeSet set;
  set.SetColorRGBA(iColor.red, iColor.green, iColor.blue, 255);
  return set;
}

template <class F>
void ForEachPiece(KORFunction* iFunction, F iDo)
{
  if (!iFunction)
    return;
  KORListPtrKORPrimaryFunction* pieces = iFunction->GetPrimaryFunctions();
  if (!pieces)
    return;
  for (KORPrimaryFunction* piece : *pieces)
    if (piece)
      iDo(piece);
}
} // namespace

KORGraphicFunction::KORGraphicFunction(KORFunction* iFunction, KORYAxis* iAxis, KORXYPlotDocument* iEditor)
{
  if (KORGraphicPolylinePointCount(iFunction) > 20)
    _visibility &= ~VisibilityPoints;
  _rulers = new KORListPtrKORRuler();
  if (!iFunction || !iAxis)
  {
    GraphicDebugTrace("***** KORGraphicFunction Constructor : *****");
    GraphicDebugTrace("***WARNING : a KORGraphicFunction instance needs a KORFunction \n and a KORYAxis.");
    return;
  }
  if (iFunction->GetGraphicFunction())
  {
    GraphicDebugTrace("***** KORGraphicFunction Constructor : *****");
    GraphicDebugTrace("***WARNING : KORGraphicFunction must have only one Graphic Representation.");
    return;
  }
  _function = iFunction;
  _axis = iAxis;
  _complete = true;
  _function->SetGraphicFunction(this);
  _axis->AttachFunction(this, 0);
  if (iEditor)
    iEditor->AddFunction(this);
  else
    GraphicRunTrace("KORGraphicFunction::KORGraphicFunction : Editeur non defini");
}

KORGraphicFunction::~KORGraphicFunction()
{
  KORXYPlotDocument* editor = _editor;
  if (_editor)
    _editor->RemFunction(this);
  if (GetViewer())
    Undisplay(GetViewer());
  for (int i = _rulers->Size(); i >= 1; --i)
  {
    KORRuler* ruler = (*_rulers)[i];
    if (!ruler)
      continue;
    if (KOR2DManipulator* manipulator = KOR2DManipulator::FindManipulator(ruler->GetRep()))
    {
      // The document subscribed the ruler's moves and edits; none may reach a ruler erased here.
      if (editor)
      {
        manipulator->GetCallbackManager()->RemoveCallbacksOn(
          editor, manipulator->GetManipulateNotification()->GetName(), ruler);
        manipulator->GetCallbackManager()->RemoveCallbacksOn(editor, manipulator->GetEditNotification()->GetName(),
                                                            ruler);
      }
      manipulator->RemoveRepToManipulate(ruler->GetRep());
      KOR2DManipulator::Destroy(manipulator);
    }
    ruler->Erase();
    _rulers->RemovePosition(i);
  }
  // Pieces keep their reps; the bags only reference them.
  ForEachPiece(_function, [this](KORPrimaryFunction* iPiece) {
    if (_lineBag && iPiece->GetRep())
      _lineBag->RemoveChild(static_cast<KOR2DRep*>(iPiece->GetRep()));
    if (_pointBag && iPiece->GetStartRep())
      _pointBag->RemoveChild(static_cast<KOR2DRep*>(iPiece->GetStartRep()));
  });
  if (_function)
  {
    _function->ResetGraphicFunction();
    delete _function;
    _function = nullptr;
  }
  if (_axis)
  {
    _axis->DetachFunction(this, 0);
    if (_axis->GetAttachedFunction()->Size() == 0)
      delete _axis;
    _axis = nullptr;
  }
  delete _lineBag;
  delete _pointBag;
  delete _rulers;
}

void KORGraphicFunction::SetYAxis(KORYAxis* iAxis)
{
  if (!iAxis)
    return;
  if (_axis && _axis != iAxis)
    _axis->DetachFunction(this, 0);
  _axis = iAxis;
}

void KORGraphicFunction::SetPointType(SymbolType iType, int iSilent)
{
  _pointType = iType;
  ForEachPiece(_function, [](KORPrimaryFunction* iPiece) {
    if (KORPrimaryFunctionStartRep* rep = iPiece->GetStartRep())
      rep->Update();
  });
  Changed(iSilent);
}

void KORGraphicFunction::SetEditor(KORXYPlotDocument* iEditor)
{
  if (!_editor)
    _editor = iEditor;
}

void KORGraphicFunction::SetVisuOrder(int iOrder, int iSilent)
{
  if (iOrder < 0 || iOrder > 99999)
    return;
  _visuOrder = iOrder;
  Changed(iSilent);
}

void KORGraphicFunction::SetColor(KORFEColor iColor, int iSilent)
{
  if (!iColor.IsValid())
    return;
  _lineColor = iColor;
  _pointColor = iColor;
  Changed(iSilent);
}

void KORGraphicFunction::SetColorLine(KORFEColor iColor, int iSilent)
{
  if (!iColor.IsValid())
    return;
  _lineColor = iColor;
  Changed(iSilent);
}

void KORGraphicFunction::SetColorPoint(KORFEColor iColor, int iSilent)
{
  if (!iColor.IsValid())
    return;
  _pointColor = iColor;
  Changed(iSilent);
}

void KORGraphicFunction::SetName(KORUnicodeString iName, int iSilent)
{
  if (!_editor)
  {
    KORGraphicObj::SetName(iName, iSilent);
    return;
  }
  const std::string& wanted = iName.GetText();
  int highest = 0;
  for (KORGraphicFunction* other : *_editor->GetGraphicFunctions())
  {
    if (!other || other == this)
      continue;
    const std::string name = other->GetName().GetText();
    if (name == wanted)
    {
      highest = std::max(highest, 1);
      continue;
    }
    // name_N: 2 or 3 characters more, a number after the one following the wanted name.
    if (name.size() < wanted.size() + 2 || name.size() > wanted.size() + 3 || name.compare(0, wanted.size(), wanted) != 0)
      continue;
    const char* digits = name.c_str() + wanted.size() + 1;
    if (!std::isdigit(static_cast<unsigned char>(digits[0])))
      continue;
    highest = std::max(highest, std::atoi(digits));
  }
  KORUnicodeString stored = iName;
  if (highest > 0)
    stored = KORUnicodeString(wanted + "_" + std::to_string(highest + 1));
  KORGraphicObj::SetName(stored, iSilent);
}

KORYAxis* KORGraphicFunction::GetYAxis() { return _axis; }
SymbolType KORGraphicFunction::GetPointType() { return _pointType; }
KORXYPlotDocument* KORGraphicFunction::GetEditor() { return _editor; }
KORFunction* KORGraphicFunction::GetFunction() { return _function; }
int KORGraphicFunction::GetVisuOrder() { return _visuOrder; }
KORFEColor KORGraphicFunction::GetColorLine() { return _lineColor; }
KORFEColor KORGraphicFunction::GetColorPoint() { return _pointColor; }
KORListPtrKORRuler* KORGraphicFunction::GetRulers() { return _rulers; }
int KORGraphicFunction::IsBagRepDefine() { return _bagsDefined; }
const char* KORGraphicFunction::GetClassNameW() { return "KORGraphicFunction"; }

KORFEColor KORGraphicFunction::GetColor()
{
  if ((_visibility & VisibilityLines) || !(_visibility & VisibilityPoints))
    return _lineColor;
  return _pointColor;
}

KOR2DBagRep* KORGraphicFunction::GetBagRepLine()
{
  if (!_lineBag)
  {
    _lineBag = new KOR2DBagRep();
    ForEachPiece(_function, [this](KORPrimaryFunction* iPiece) {
      if (KORPrimaryFunctionRep* rep = iPiece->GetRep())
        _lineBag->AddChild(static_cast<KOR2DRep*>(rep));
    });
    _lineBag->ComputeBoundingElement();
  }
  return _lineBag;
}

KOR2DBagRep* KORGraphicFunction::GetBagRepPoint()
{
  if (!_pointBag)
  {
    _pointBag = new KOR2DBagRep();
    ForEachPiece(_function, [this](KORPrimaryFunction* iPiece) {
      if (KORPrimaryFunctionStartRep* rep = iPiece->GetStartRep())
        _pointBag->AddChild(static_cast<KOR2DRep*>(rep));
    });
    _pointBag->ComputeBoundingElement();
  }
  return _pointBag;
}

void KORGraphicFunction::ResetEditor()
{
  if (GetViewer())
  {
    Undisplay(GetViewer());
    // The pieces make their reps again on request; the bags, emptied by that, are made again with
    // them on the next display.
    ForEachPiece(_function, [](KORPrimaryFunction* iPiece) {
      delete iPiece->GetRep();
      delete iPiece->GetStartRep();
    });
    delete _lineBag;
    delete _pointBag;
    _lineBag = nullptr;
    _pointBag = nullptr;
    _bagsDefined = 0;
  }
  SetViewer(nullptr);
  _editor = nullptr;
}

double KORGraphicFunction::GetMagnitude() { return _axis ? _axis->GetScaleMagnitude() : 1.0; }

// A redisplay where the curve is shown; a curve shown nowhere stays so (a viewer that merely is the
// current one would keep its bags after the curve is gone).
void KORGraphicFunction::Update()
{
  if (GetViewer())
    Display(GetViewer());
}

void KORGraphicFunction::Undisplay(KOR2DViewer* iViewer)
{
  KOR2DViewer* viewer = iViewer ? iViewer : KOR2DViewer::GetCurrentViewer();
  if (viewer)
  {
    viewer->RemoveRep(_lineBag);
    viewer->RemoveRep(_pointBag);
    for (KORRuler* ruler : *_rulers)
      if (ruler && ruler->GetRep())
        viewer->RemoveRep(ruler->GetRep());
  }
  SetViewer(nullptr);
}

void KORGraphicFunction::BuildDisplay(KOR2DViewer* iViewer)
{
  KOR2DViewer* viewer = iViewer ? iViewer : GetViewer();
  if (!viewer || !_complete)
    return;
  if (_visibility & VisibilityShown)
  {
    if (!_bagsDefined)
    {
      GetBagRepLine();
      GetBagRepPoint();
      _bagsDefined = 1;
    }
    RebuildRepsOnNewMagnitude();
    if (_visibility & VisibilityLines)
    {
      KORGraphicAttributeSet set = ColourSet(_lineColor);
      set.SetLineType(DrawableLineType(_lineType));
      set.SetThickness(DrawableThickness(_lineThickness));
      _lineBag->SetGraphicAttributeSet(set);
      viewer->AddRep(_lineBag);
      ForEachPiece(_function, [&set](KORPrimaryFunction* iPiece) {
        if (KORPrimaryFunctionRep* rep = iPiece->GetRep())
          rep->SetGraphicAttributeSet(set);
      });
    }
    if (_visibility & VisibilityPoints)
    {
      const KORGraphicAttributeSet set = ColourSet(_pointColor);
      _pointBag->SetGraphicAttributeSet(set);
      viewer->AddRep(_pointBag);
      ForEachPiece(_function, [&set](KORPrimaryFunction* iPiece) {
        if (KORPrimaryFunctionStartRep* rep = iPiece->GetStartRep())
          rep->SetGraphicAttributeSet(set);
      });
    }
    for (KORRuler* ruler : *_rulers)
      if (ruler && ruler->GetRep())
        viewer->AddRep(ruler->GetRep());
  }
  if (_editor && _editor->GetActiveFunction() == this)
  {
    const KORGraphicAttributeSet set = ColourSet(GetColor());
    if (KORFEAxisRep* rep = _axis->GetRep())
      rep->SetGraphicAttributeSet(set);
    for (KORRuler* ruler : *_rulers)
      if (ruler && ruler->GetRep())
        ruler->GetRep()->SetGraphicAttributeSet(set);
  }
  viewer->Draw();
}

void KORGraphicFunction::RebuildRepsOnNewMagnitude()
{
  // The axis manager rescales the Y axes as curves come and go: reps made at another scale are stale.
  const double magnitude = GetMagnitude();
  if (magnitude == _repMagnitude)
    return;
  _repMagnitude = magnitude;
  ForEachPiece(_function, [](KORPrimaryFunction* iPiece) {
    if (KORPrimaryFunctionRep* rep = iPiece->GetRep())
      rep->Update();
    if (KORPrimaryFunctionStartRep* rep = iPiece->GetStartRep())
      rep->Update();
  });
}

void KORGraphicFunction::Dump()
{
  GraphicRunTrace(std::string("GraphicFunction : Name = ") + _name.ConvertToChar());
  if (_function)
    _function->Dump();
  else
    GraphicRunTrace("  Warning : No assossiated Function !");
  if (!_editor)
    GraphicRunTrace("  Warning : No assossiated Editor !");
  DumpAttributes();
  GraphicRunTrace("  PointType = " + std::to_string(_pointType));
  if (_axis)
  {
    GraphicRunTrace(", YAxis : ");
    _axis->Dump();
  }
  else
    GraphicRunTrace(", No Y axis associeted");
}

std::string KORGraphicFunction::GetCaptionKey()
{
  char order[32];
  std::snprintf(order, sizeof(order), "%5d", _visuOrder);
  std::string key = order;
  for (char c : _name.GetText())
    key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return key;
}

int KORGraphicFunction::Compare(KORGraphicFunction* iFirst, KORGraphicFunction* iSecond)
{
  if (!iFirst || !iSecond)
    return iFirst ? -1 : (iSecond ? 1 : 0);
  const std::string first = iFirst->GetCaptionKey();
  const std::string second = iSecond->GetCaptionKey();
  return std::strcmp(first.c_str(), second.c_str());
}
