#ifndef KORApplication_h
#define KORApplication_h

class KORCommand;
class KORCommandHeader;

// The running application: starts the command of a header with an argument.
class KORApplication
{
public:
  // The current frame's application (null without a frame).
  static KORApplication* MainApplication();
  // The command started (null for a null header or when the header starts nothing).
  KORCommand* StartCommand(KORCommandHeader* iHeader, void* iArgument);
};

#endif
