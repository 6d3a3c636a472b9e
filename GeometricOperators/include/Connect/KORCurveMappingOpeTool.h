#ifndef KORCurveMappingOpeTool_h
#define KORCurveMappingOpeTool_h

#include "KORConnectTool.h"

class KORSurTo2DMapping;

// The curve mapping (type 10): a p-curve (support 0) carried onto a surface (support 1) through a
// common plane, by the input mapping of the p-curve's surface and the inverse of the output
// mapping of the surface. The mappings are borrowed: they must outlive the connects that use them.
class KORCurveMappingOpeTool : public KORConnectTool
{
public:
  KORCurveMappingOpeTool(const KORSurTo2DMapping* iMappingIn, const KORSurTo2DMapping* iMappingOut)
    : _mappingIn(iMappingIn), _mappingOut(iMappingOut)
  {
  }
  KORCurveMappingOpeTool(const KORCurveMappingOpeTool&) = delete;
  KORCurveMappingOpeTool& operator=(const KORCurveMappingOpeTool&) = delete;
  ~KORCurveMappingOpeTool() override = default;

  long GetType() const override { return KORConnectToolType::CurveMapping; }
  const KORSurTo2DMapping* GetMappingIn() const { return _mappingIn; }
  const KORSurTo2DMapping* GetMappingOut() const { return _mappingOut; }

private:
  const KORSurTo2DMapping* _mappingIn;
  const KORSurTo2DMapping* _mappingOut;
};

#endif
