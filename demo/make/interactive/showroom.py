"""Swipes lead through every shader, with a sub-graph definition and a variable of the entry."""
from .graphs import NUMBER, Graph, material, model, tagged, write, write_entry

FINISHES = {
    "Glazed": "Universal Render Pipeline/Lit", "Gold": "Gold", "Silver": "Silver", "Copper": "Copper",
    "Platinum": "Platinum", "Brass": "Brass", "Iron": "Iron", "Aluminium": "Aluminium", "Glass": "Glass",
    "Clay": "MatCap_Plain", "Glossy plastic": "Plastic_glossy", "Matte plastic": "Plastic_matte",
    "Clear plastic": "Plastic_transparent", "Sliced": "Sliced", "Chalk": "Legacy Shaders/Diffuse",
    "Tissue paper": "Unlit/Transparent", "Paper cut": "Unlit/Transparent Cutout", "Silhouette": "Unlit/Color",
}


class WrapAround:
    """The definition of value + step, which wraps around to stay between 0 and count - 1."""
    ID = "wrap-around"

    def __init__(self):
        graph = Graph()
        self.inputs = {name: graph.add("IO.NumberBehaviourInput") for name in ("value", "step", "count")}
        value, step, count = (module.out("number") for module in self.inputs.values())
        total = graph.calculate(graph.calculate(value, "PLUS", step), "PLUS", count)
        self.result = graph.add("IO.NumberBehaviourOutput", **{"in": graph.calculate(total, "MODULO", count)})
        write(f"definitions/{self.ID}.json", {"modules": graph})

    def instance(self, graph, **inputs):
        module = graph.add("BehaviourInstance", **inputs)
        for socket in module.record["input"]:
            socket.update(valueType=NUMBER, definitionInputBehaviourID=self.inputs[socket["inputID"]].id)
        output = {"outputID": "result", "valueType": NUMBER, "definitionOutputBehaviourID": self.result.id}
        return module.having(packageID=self.ID, output=[output]).out("result")


def make():
    graph, wrap_around = Graph(), WrapAround()
    finish = graph.variable("GlobalVariable", "out", NUMBER, globalId="finish")
    names, shaders = (graph.add("Lists.ListContainerString") for _ in range(2))
    filled = graph.start()
    for name, shader in FINISHES.items():
        for texts, text in ((names, name), (shaders, shader)):
            filled = filled.then("Lists.AddString", value=text, list=texts.out("list"))

    def swipe(angle):
        return graph.add("Triggers.OnSwipeTrigger", angle=angle, threshold=40, length=0.15)

    def step_on(swiped, step):
        stepped = wrap_around.instance(graph, value=finish, step=step, count=shaders.out("count"))
        return swiped.then("SetNumber", value=stepped, numberreference=finish.to_write())

    def current(texts):
        return graph.add("Lists.GetValueAtString", list=texts.out("list"), index=finish).out("value")

    # A swipe to the left lies on both sides of the angle at which the directions begin anew.
    changed = step_on(swipe(0), 1) | step_on(swipe(180) | swipe(-180), -1)
    changed.then("Note", message=current(names))
    filled.then("Note", message="Swipe right or left")
    # Also at the start, since the material keeps its shader from the last visit.
    (filled | changed).then("SetMaterialShader", material=material("Glaze"), shader=current(shaders))

    variable = {"id": "finish", "name": "Finish", "type": "NUMBER", "defaultValue": tagged(0)}
    write_entry("showroom", "Showroom", f"Swipe right or left to see the vase in {len(FINISHES)} finishes.",
                model("vase.glb", "Vase", graph), behaviourVariables=[variable])
