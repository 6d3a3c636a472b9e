#ifndef KORIGraphicProperties_h
#define KORIGraphicProperties_h

#include "KORInterfaceMacros.h"
#include "KORShowMode.h"

#include <vector>

extern const IID IID_KORIGraphicProperties;

// The graphic properties of an element of any kind: colour, opacity, line type, thickness, point
// type, show and pick modes, visualisation mode and numbers of isoparametric curves, and the list of
// the visualisation interfaces it is shown through (null when it has none).
class KORIGraphicProperties : public KORBaseUnknown
{
  KORDeclareInterface(KORIGraphicProperties)

public:
  virtual void SetColor(int iRed, int iGreen, int iBlue) = 0;
  virtual int GetColor(int& oRed, int& oGreen, int& oBlue) = 0;
  virtual void ResetColor() = 0;
  virtual void SetOpacity(int iOpacity) = 0;
  virtual int GetOpacity() = 0;
  virtual void SetLineType(int iLineType) = 0;
  virtual int GetLineType() = 0;
  virtual void SetThickness(int iThickness) = 0;
  virtual int GetThickness() = 0;
  virtual void SetPointType(int iPointType) = 0;
  virtual int GetPointType() = 0;
  virtual void SetShowMode(KORShowMode iMode) = 0;
  virtual KORShowMode GetShowMode() = 0;
  virtual void SetPickMode(KORPickMode iMode) = 0;
  virtual KORPickMode GetPickMode() = 0;
  virtual std::vector<GUID>* GetVisuInterface() = 0;
  virtual void SetVisuInterface(const GUID* iInterface) = 0;
  virtual void AddVisuInterface(const GUID* iInterface) = 0;
  virtual void RemVisuInterface(const GUID* iInterface) = 0;
  virtual void SetVisualizationMode(int iMode) = 0;
  virtual int GetVisualizationMode() = 0;
  virtual void SetIsoparsNumberInU(int iCount) = 0;
  virtual int GetIsoparsNumberInU() = 0;
  virtual void SetIsoparsNumberInV(int iCount) = 0;
  virtual int GetIsoparsNumberInV() = 0;
};

KORDeclareHandler(KORIGraphicProperties, KORBaseUnknown);

#endif
