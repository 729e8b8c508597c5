"""Builds behaviour graphs and writes them into the demo project.

    graph = Graph()
    tap = graph.add("Triggers.OnTapTrigger", gameobject=obj("/ToyCar"))
    tap.then("Rotate", gameobject=tap.out("gameobject"), rotation=(0, 45, 0))

Inputs are matched by position, so give them in the order in which the module declares them.
"""
import json
import pathlib
import re
from dataclasses import dataclass

DEMO = pathlib.Path(__file__).resolve().parents[2]
PREFIX = "Quor.Behaviour."
NUMBER = "System.Single"


def obj(path):
    return {"assetPath": path, "$type": PREFIX + "Variables.GameObjectReference"}


def material(name):
    return {"material": name, "$type": PREFIX + "Variables.MaterialReference"}


def texture(name):
    return {"texture": name, "$type": PREFIX + "Variables.TextureReference"}


def tagged(value):
    if isinstance(value, dict):
        return value
    if isinstance(value, tuple):
        return {**dict(zip("xyzw", value)), "$type": f"UnityEngine.Vector{len(value)}"}
    return {"$content": value, "$type": {bool: "System.Boolean", str: "System.String"}.get(type(value), NUMBER)}


@dataclass
class Output:
    module: str
    socket: str
    written: bool = False

    def to_write(self):
        return Output(self.module, self.socket, True)


def input_socket(name, value):
    if not isinstance(value, Output):
        return {"inputID": name, "defaultValue": tagged(value)}
    tag = {"$type": PREFIX + "InReference"} if value.written else {}
    return {**tag, "inputID": name, "targetBehaviourID": value.module, "targetOutputID": value.socket}


class Exits:
    """Output triggers. The action that follows them runs when any of them fires."""

    def __init__(self, graph, references):
        self.graph, self.references = graph, references

    def __or__(self, other):
        return Exits(self.graph, self.references + other.references)

    def then(self, action, **inputs):
        module = self.graph.add(action if "." in action else "Actions." + action, **inputs)
        return module.having(triggerInputs=[{"triggerInputID": "action", "references": self.references}])


class Module(Exits):
    def __init__(self, graph, record):
        self.record, self.id = record, record["uniqueID"]
        super().__init__(graph, [{"targetModuleID": self.id, "targetTriggerOutputID": "action"}])

    def having(self, **keys):
        self.record.update(keys)
        return self

    def out(self, socket):
        return Output(self.id, socket)

    def on(self, trigger):
        return Exits(self.graph, [{"targetModuleID": self.id, "targetTriggerOutputID": trigger}])


class Graph(list):
    def add(self, kind, **inputs):
        record = {"$type": PREFIX + kind, "uniqueID": f"{kind.split('.')[-1]}-{len(self) + 1}"}
        if inputs:
            record["input"] = [input_socket(name, value) for name, value in inputs.items()]
        self.append(record)
        return Module(self, record)

    def start(self):
        return self.add("Triggers.OnStartTrigger")

    def message(self, text):
        return self.add("Triggers.OnMessageReceived", message=text)

    def calculate(self, a, operation, b):
        return self.add("Functions.NumberOperation", valueA=a, valueB=b).having(operation=operation).out("number")

    def variable(self, kind, socket, value_type, **keys):
        output = {"$type": PREFIX + "OutReference", "outputID": socket, "valueType": value_type}
        return self.add(kind).having(output=[output], **keys).out(socket)


def dialog(after, title, message, button_a, button_b=""):
    """The exits of its two buttons."""
    module = after.then("OpenDialog", title=title, message=message, buttonatext=button_a, buttonbtext=button_b)
    module.having(triggerOutputs=[{"triggerOutputID": name} for name in ("action", "onbuttona", "onbuttonb")])
    return module.on("onbuttona"), module.on("onbuttonb")


def write(path, record):
    """Indented, but with each module on one line."""
    def packed(value):
        if isinstance(value, Graph):
            return [f"<{json.dumps(module)}>" for module in value]
        if isinstance(value, dict):
            return {key: packed(member) for key, member in value.items()}
        return [packed(element) for element in value] if isinstance(value, list) else value
    text = re.sub(r'"<\{.*\}>"', lambda line: json.loads(line[0])[1:-1], json.dumps(packed(record), indent=2))
    (DEMO / path).write_text(text + "\n")


def write_entry(name, title, description, *packs, **keys):
    write(f"entries/{name}.json", {"name": title, "description": description, "contentEntryGroupId": "interactive",
                                   **keys, "assetPacks": list(packs)})


def model(file, scene, *graphs, **keys):
    return {**keys, "type": "ASSETBUNDLE", "file": file, "prefabPath": scene, "behaviours": list(graphs)}
