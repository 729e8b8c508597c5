/*
 * Fills the registry in one pass, group by group: the runtime's own types first, then actions,
 * triggers, system values, functions and lists.
 */
#include "behaviour/library/module_library.h"

#include "behaviour/actions/actions.h"
#include "behaviour/functions/functions.h"
#include "behaviour/lists/lists.h"
#include "behaviour/module_registry.h"
#include "behaviour/systemvalues/system_values.h"
#include "behaviour/triggers/triggers.h"

namespace quor {

void RegisterModuleLibrary() {
    using namespace behaviour;
    // Comes first because it registers value types that list kinds have as elements, and those
    // must be there when ListKinds() is first called.
    RegisterBehaviourRuntime();

    RegisterAssetPackActions();
    RegisterFlowActions();
    RegisterMaterialActions();
    RegisterMediaActions();
    RegisterObjectActions();
    RegisterPromptActions();
    RegisterTransformActions();
    RegisterVariableActions();

    RegisterLifecycleTriggers();
    RegisterMarkerGroupTriggers();
    RegisterMessageTriggers();
    RegisterPressTriggers();
    RegisterTouchTriggers();

    RegisterSystemValues();

    RegisterComparators();
    RegisterConversions();
    RegisterInterpolations();
    RegisterMathFunctions();
    RegisterObjectQueries();
    RegisterOperations();
    RegisterTextFunctions();

    // A new group of modules needs its call in this function, or graphs that name its classes lose
    // those modules.
    RegisterLists();
    RegisterListActions();
}

}  // namespace quor
