#ifndef KORElementGraphicProperties_h
#define KORElementGraphicProperties_h

#include "KORExtIVisProperties.h"
#include "KORIAsmGraphicProperties.h"
#include "KORIEdgeGraphicProperties.h"
#include "KORILineicGraphicProperties.h"
#include "KORIMeshGraphicProperties.h"
#include "KORIPointGraphicProperties.h"
#include "KORModelGraphicAttribut.h"
#include "KORShowMode.h"

#include <memory>
#include <vector>

// The graphic properties of legacy elements and of features (KORSpecObject, KORSpecRoot): the visualisation
// properties of KORExtIVisProperties, whose geometry type follows from the kinds of graphic properties
// the element serves, and KORIGraphicProperties, whose values live in this object only (never stored
// on the element). Show and pick modes are passed on to the per-kind graphic properties the element
// serves; its show mode is their vote.
class KORElementGraphicProperties : public KORExtIVisProperties
{
  KORDeclareClass

public:
  KORElementGraphicProperties();
  explicit KORElementGraphicProperties(KORBaseUnknown* iExtended);
  ~KORElementGraphicProperties() override;
  static KORExtensionAdapter* CreateOn(KORBaseUnknown* iObject);

  // The geometry type of a property type from the kinds served; the path is not read. E_FAIL when no
  // kind takes the type, and for a type outside 0 to 9.
  long GetSubTypeFromPath(KORPathElement& iPath, KORVisPropertyType iType, int& oGeometryType,
                          unsigned int& oNumber) override;

  virtual void SetColor(int iRed, int iGreen, int iBlue);
  virtual int GetColor(int& oRed, int& oGreen, int& oBlue);
  virtual void ResetColor();
  virtual void SetOpacity(int iOpacity);
  virtual int GetOpacity();
  virtual void SetLineType(int iLineType);
  virtual int GetLineType();
  virtual void SetThickness(int iThickness);
  virtual int GetThickness();
  virtual void SetPointType(int iPointType);
  virtual int GetPointType();
  // Passed on to the assembly kind when served, else to each of point, lineic, edge and mesh served.
  virtual void SetShowMode(KORShowMode iMode);
  // 1 or 0 when the kinds served agree, 2 when they differ, 3 when the element serves none.
  virtual KORShowMode GetShowMode();
  virtual void SetPickMode(KORPickMode iMode);
  virtual KORPickMode GetPickMode();
  // The interfaces the element is shown through: null, or a list of identifiers held by value. An
  // entry is designated by its address in the list: removing an identifier held elsewhere (the one
  // given to AddVisuInterface, for one) removes nothing.
  virtual std::vector<GUID>* GetVisuInterface();
  virtual void SetVisuInterface(const GUID* iInterface);
  virtual void AddVisuInterface(const GUID* iInterface);
  virtual void RemVisuInterface(const GUID* iInterface);
  virtual void SetVisualizationMode(int iMode);
  virtual int GetVisualizationMode();
  virtual void SetIsoparsNumberInU(int iCount);
  virtual int GetIsoparsNumberInU();
  virtual void SetIsoparsNumberInV(int iCount);
  virtual int GetIsoparsNumberInV();

protected:
  // Tells the element's model events that its graphic properties changed.
  void SendNotif();
  static KORIPointGraphicProperties_var CheckPoint(const KORBaseUnknown_var& iObject);
  static KORILineicGraphicProperties_var CheckLineic(const KORBaseUnknown_var& iObject);
  static KORIMeshGraphicProperties_var CheckMesh(const KORBaseUnknown_var& iObject);
  static KORIEdgeGraphicProperties_var CheckEdge(const KORBaseUnknown_var& iObject);
  static KORIAsmGraphicProperties_var CheckAsm(const KORBaseUnknown_var& iObject);

private:
  KORBaseUnknown* Element();

  KORModelGraphicAttribut _model;
  std::unique_ptr<std::vector<GUID>> _visuInterfaces;
};

#endif
