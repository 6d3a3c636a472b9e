#ifndef KORBrpBridgeTransfer_h
#define KORBrpBridgeTransfer_h

#include "KORBrpBridge.h"
#include "KORBrpModif.h"

// A hand-over of a bridge: its former state, exchanged with the bridge's at undo and redo.
class KORBrpBridgeTransfer : public KORBrpModif
{
public:
  explicit KORBrpBridgeTransfer(KORBrpBridge* iBridge);
  ~KORBrpBridgeTransfer() override;
  int Undo() override { return Exchange(); }
  int Redo() override { return Exchange(); }
  const char* GetTypeName() const override { return "KORBrpBridgeTransfer"; }

private:
  int Exchange();

  KORBrpBridge* _bridge;
  unsigned long _associatedElement;
  KORBrpScope* _scope;
  unsigned long _keyCount;
  KORBrpBridgeBuckets _buckets;
};

#endif
