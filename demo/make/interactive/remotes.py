"""Content that is worked with a bar of buttons: a second pack, whose messages the root's graph hears."""
from night_sky.drawing import NIGHT
from night_sky.quiz import font, node, pair

from .graphs import Graph, model, obj, write, write_entry


def button_bar(graph, name, *labels):
    """The pack, which the graph loads as it starts, and a trigger for each button."""
    share = 100 / len(labels)
    buttons = [node("Button", 0, f"{share - 2.5:.1f}%", "100%", onClickMessage=label, text=label,
                    offset=pair(f"{share * (place + 0.5) - 50:.1f}%", 0), textProperties=font(21, NIGHT, "Bold"))
               for place, label in enumerate(labels)]
    bar = node("Panel", -56, "92%", 60, "Bottom", children=buttons)
    write(f"files/{name}-buttons.json", {"$type": "Quor.UI.RootInstanceDescription", "children": [bar]})
    graph.start().then("LoadAssetPack", assetpack="buttons")
    return {"_id": "buttons", "type": "UI", "file": f"{name}-buttons.json"}, *map(graph.message, labels)


def mission_control():
    graph, rocket = Graph(), obj("/Rocket")
    buttons, launch, hold, summit, land = button_bar(graph, "mission-control", "Launch", "Hold", "Summit", "Land")

    def play(after, speed):
        return after.then("AnimationPlay", animation="Launch", speed=speed, gameobject=rocket)

    def seek(after, seconds):
        return after.then("AnimationSetTime", animation="Launch", time=seconds, gameobject=rocket)

    # It begins by coming in to land, so that the camera is fitted to the whole flight.
    play(launch | seek(graph.start(), 2.5), 1)
    hold.then("AnimationPause", animation="Launch", gameobject=rocket)
    seek(play(summit, 0), 2.5)
    seek(play(land, 0), 0)
    write_entry("mission-control", "Mission control", "Launch the rocket, hold it in flight, or jump to its summit.",
                model("rocket.glb", "Rocket", graph), buttons)


def remote_control():
    graph = Graph()
    buttons, play, pause, start, finale = button_bar(graph, "remote-control", "Play", "Pause", "Rewind", "Finale")
    video = graph.add("Functions.GetGameObjectVideo", gameObject=obj("")).out("video")
    play.then("VideoPlay", video=video)
    pause.then("VideoPause", video=video)
    start.then("VideoSetTime", video=video, time=0)
    finale.then("VideoSetTime", video=video, time=9)
    write_entry("remote-control", "Remote control", "Play, pause and wind the film with the buttons below it.",
                {"type": "VIDEO", "file": "orbits.mp4", "behaviours": [graph]}, buttons, thumbnail="orbits-thumbnail.jpg")


def visitor():
    graph = Graph()
    buttons, call, dismiss = button_bar(graph, "visitor", "Call the car", "Send it home")
    called = graph.variable("Variables.Bool", "boolean", "System.Boolean", value=False)
    parked = graph.variable("Variables.Bool", "boolean", "System.Boolean", value=False)

    def assign(after, variable, value):
        return after.then("SetBool", value=value, boolreference=variable.to_write())

    # The car takes a moment to load. Meanwhile it can be neither called again nor sent home.
    load = assign(call.then("BoolCheck", bool=called).on("false"), called, True).then("LoadAssetPack", assetpack="car")
    car = load.out("gameobjectreference")
    shrunk = load.then("SetScale", gameobject=car, scale=(0.26, 0.26, 0.26))
    assign(shrunk.then("SetPosition", gameobject=car, position=(0, 0.06, -0.33)), parked, True)
    gone = dismiss.then("BoolCheck", bool=parked).on("true").then("UnloadAssetPack", assetpack=load.out("assetpackreference"))
    assign(assign(gone, parked, False), called, False)
    write_entry("visitor", "A visitor", "Call a car to the mill with one button, and send it home with the other.",
                model("windmill.glb", "Windmill", graph), buttons, model("toy-car-blue.glb", "ToyCar", _id="car"))


def make():
    mission_control()
    remote_control()
    visitor()
