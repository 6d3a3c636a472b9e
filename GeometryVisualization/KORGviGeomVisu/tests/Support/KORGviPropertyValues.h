#ifndef KORGviPropertyValues_h
#define KORGviPropertyValues_h

#include "KORClassMacros.h"
#include "KORIEdgeGraphicProperties.h"
#include "KORILineicGraphicProperties.h"
#include "KORIMeshGraphicProperties.h"
#include "KORIPointGraphicProperties.h"

// Lineic, edge, point and mesh properties as a change hands them over: fixed values the test sets.
template <class Interface>
class KORGviLineValuesOf : public Interface
{
public:
  int red = 10, green = 20, blue = 30, thickness = 0, lineType = 1;
  KORPickMode pick = KORPick;

  void SetColor(int, int, int) override {}
  int GetColor(int& oRed, int& oGreen, int& oBlue) override
  {
    oRed = red, oGreen = green, oBlue = blue;
    return 1;
  }
  void SetThickness(int) override {}
  int GetThickness() override { return thickness; }
  void SetLineType(int) override {}
  int GetLineType() override { return lineType; }
  void SetShowMode(KORShowMode) override {}
  KORShowMode GetShowMode() override { return KORShow; }
  void SetPickMode(KORPickMode) override {}
  KORPickMode GetPickMode() override { return pick; }
  void SetValue(Interface*) override {}
};

class KORGviLineicValues : public KORGviLineValuesOf<KORILineicGraphicProperties>
{
  KORDeclareClass
};

class KORGviEdgeValues : public KORGviLineValuesOf<KORIEdgeGraphicProperties>
{
  KORDeclareClass
};

class KORGviPointValues : public KORIPointGraphicProperties
{
  KORDeclareClass

public:
  int red = 10, green = 20, blue = 30, symbol = 2;
  KORPickMode pick = KORPick;

  void SetColor(int, int, int) override {}
  int GetColor(int& oRed, int& oGreen, int& oBlue) override
  {
    oRed = red, oGreen = green, oBlue = blue;
    return 1;
  }
  void SetPointType(int) override {}
  int GetPointType() override { return symbol; }
  void SetShowMode(KORShowMode) override {}
  KORShowMode GetShowMode() override { return KORShow; }
  void SetPickMode(KORPickMode) override {}
  KORPickMode GetPickMode() override { return pick; }
  void SetValue(KORIPointGraphicProperties*) override {}
};

class KORGviMeshValues : public KORIMeshGraphicProperties
{
  KORDeclareClass

public:
  int red = 10, green = 20, blue = 30, opacity = 255;
  KORPickMode pick = KORPick;

  void SetColor(int, int, int) override {}
  int GetColor(int& oRed, int& oGreen, int& oBlue) override
  {
    oRed = red, oGreen = green, oBlue = blue;
    return 1;
  }
  void SetOpacity(int) override {}
  int GetOpacity() override { return opacity; }
  void SetShowMode(KORShowMode) override {}
  KORShowMode GetShowMode() override { return KORShow; }
  void SetPickMode(KORPickMode) override {}
  KORPickMode GetPickMode() override { return pick; }
  void SetValue(KORIMeshGraphicProperties*) override {}
};

#endif
