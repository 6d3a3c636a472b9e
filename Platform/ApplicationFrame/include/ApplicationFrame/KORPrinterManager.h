#ifndef KORPrinterManager_h
#define KORPrinterManager_h

// The printers of the session: started and ended by an application. Nothing prints here; the calls are
// counted so that a test can see that each Begin is matched by an End.
class KORPrinterManager
{
public:
  static void Begin(const char* iName = nullptr);
  static void End();
  // Begins not yet ended (never below 0).
  static int GetOpenCount();
};

#endif
