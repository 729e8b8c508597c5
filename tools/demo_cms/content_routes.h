#pragma once

#include "demo_cms/catalogue.h"
#include "demo_cms/exchange.h"

namespace quor::demo_cms {

// Answers a GET of the project's content, after checking its API key and its project id.
Reply AnswerContentRequest(const Catalogue& catalogue, const Target& target);

}  // namespace quor::demo_cms
