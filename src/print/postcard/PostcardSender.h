#pragma once
// The postcards' sender, kept in the program's settings from one run to the next.
#include "print/postcard/PostcardOptions.h"

namespace PostcardSender {

// The sender last kept into the options (empty texts while none was).
void Load(PostcardOptions& options);
// Keeps the options' sender; the settings file is written with the others at exit.
void Save(const PostcardOptions& options);

}  // namespace PostcardSender
