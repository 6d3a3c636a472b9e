#ifndef KORDlgTabContainer_h
#define KORDlgTabContainer_h

#include "KORDialog.h"

#include <vector>

class KORDlgTabPage;

// Tab pages, of which one is selected (the first made until another is). A user's Select of one line
// selects the page of that index (0 first) and sends the tab-select notification; an index out of
// range is refused.
class KORDlgTabContainer : public KORDialog
{
public:
  KORDlgTabContainer(KORDialog* iParent, const char* iName, unsigned long iStyle = 0)
    : KORDialog(iParent, iName, iStyle)
  {
  }

  // The pages are this container's children of that type, in the order they were made.
  std::vector<KORDlgTabPage*> GetPages() const;
  // A page of this container (else nothing changes); iNotify 1 also sends the tab-select notification.
  void SetSelectedPage(KORDlgTabPage* iPage, int iNotify = 0);
  KORDlgTabPage* GetSelectedPage() const;
  // -1 without pages.
  int GetSelectedIndex() const;
  KORNotification* GetTabSelectNotification() const;

protected:
  bool HandleUserEvent(const KORUserEvent& iEvent) override;

private:
  void Select(KORDlgTabPage* iPage);
  KORDlgTabPage* _selected = nullptr;
};

#endif
