#include "print/postcard/PostcardPages.h"

#include <utility>

PostcardPages::PostcardPages(std::vector<const CPersonRecord*> people, PostcardOptions options)
    : m_people(std::move(people)), m_options(std::move(options)) {}

void PostcardPages::DrawPage(CDC&, int) {}
