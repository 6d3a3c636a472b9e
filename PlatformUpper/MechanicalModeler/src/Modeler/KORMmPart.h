#ifndef KORMmPart_h
#define KORMmPart_h

#include "KORClassMacros.h"
#include "KORFeature.h"

class KORIProduct;
class KORMmPartContainer;

// The part feature of a part container, served as KORIPrtPart, KORIPrtManagement and
// KORIMfSynchroFailureReportMng (the container's report) and KORIProduct: it answers through its container while it is
// a member of it (the container holds the part, not the reverse).
class KORMmPart : public KORFeature
{
  KORDeclareClass

public:
  explicit KORMmPart(KORMmPartContainer* iContainer);

  KORISpecObject* GetMainTool() const;
  KORISpecObject* GetCurrentTool() const;
  int SetCurrentTool(KORISpecObject* iTool);

  // KORIMfSynchroFailureReportMng: nothing is kept once the part left its container.
  int AddMessage(KORISpecObject* iFeature, const char* iMessage);
  int GetMessageCount() const;
  const char* GetMessageText(int iIndex) const;
  KORISpecObject* GetMessageFeature(int iIndex) const;

  // KORIProduct: the container's links; nothing once the part left its container.
  int AddRepresentation(const char* iType, const char* iPath, const char* iName, KORISpecObject** oRepresentation,
                        int iActivate);
  // A part is a root product with no representation or sphere of its own here.
  KORIProduct* GetFatherProduct() { return nullptr; }
  int GetRepresentationMatrix(double*) { return 0; }
  int SetRepresentationMatrix(const double*) { return 0; }
  int GetProductBoundingSphere(double*, double&) { return 0; }

private:
  // The container while the part belongs to it, else null.
  KORMmPartContainer* Container() const;

  KORMmPartContainer* _container;
};

#endif
