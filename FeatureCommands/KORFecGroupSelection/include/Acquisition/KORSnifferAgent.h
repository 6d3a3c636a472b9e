#ifndef KORSnifferAgent_h
#define KORSnifferAgent_h

#include "KORAcquisitionAgent.h"
#include "KORMathAxis.h"

class KORI3DCompassSniff;

// The agent that passes the mouse's moves and clicks in the 3D viewer to the sniffing service of the
// current workbench (its extension of the late type "<workbench>_Move"), which snaps the axis's origin;
// a click gives the picked path as the agent's value. Without such a service it never gets a value. A
// sniffing phase stays open from the first move until a click.
class KORSnifferAgent : public KORAcquisitionAgent
{
public:
  explicit KORSnifferAgent(const char* iName);
  ~KORSnifferAgent() override;

  // A move is sniffed and passed (no value), a click sniffed and taken.
  int OfferPick(const KORPathElement& iPath, KORNotification* iNotification) override;
  KORPathElement* ValuateFromNotification(KORCommand* iFrom, KORNotification* iNotification) override;
  // Its origin is the snapped point.
  const KORMathAxis& GetAxis() const { return _axis; }
  int HasSniffService() const { return _sniff ? 1 : 0; }

private:
  KORMathAxis _axis;
  KORI3DCompassSniff* _sniff = nullptr;
  int _phase = 1; // 1: no phase open
  const KORPathElement* _path = nullptr;
};

#endif
