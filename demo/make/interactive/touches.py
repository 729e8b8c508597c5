"""Content that answers taps."""
from .graphs import Graph, dialog, material, model, obj, texture, write_entry


def wind_up_car():
    graph, car = Graph(), obj("/ToyCar")
    tap = graph.add("Triggers.OnTapTrigger", gameobject=car)
    tap.then("Rotate", gameobject=tap.out("gameobject"), rotation=(0, 45, 0))
    press = graph.add("Triggers.OnLongPressTrigger", gameobject=car, number=0.5)
    press.then("SetRotation", gameobject=car, rotation=(0, 0, 0))

    frame = graph.add("Triggers.OnUpdateTrigger", gameobject=obj("/ToyCar/Car/Key"))
    degrees = graph.calculate(graph.add("SystemValues.DeltaTime").out("deltatime"), "MULTIPLY", 120)
    turn = graph.add("Functions.NumbersToVector3", x=0, y=degrees, z=0)
    frame.then("Rotate", gameobject=frame.out("gameobject"), rotation=turn.out("vector3"))
    graph.start().then("Note", message="Tap the car to turn it")
    write_entry("wind-up-car", "Wind-up car", "Tap the car to turn it, press and hold to turn it back. Its key winds by itself.",
                model("toy-car.glb", "ToyCar", graph))


def painters():
    graph, wall = Graph(), material("Wall")
    tap = graph.add("Triggers.OnTapTrigger", gameobject=obj("/Lighthouse/Tower"))
    lights, stripes = dialog(tap, "A new coat", "How shall we paint the tower? The rain washes it off by your next visit.",
                             "Northern lights", "Stripes")
    picture = lights.then("LoadTextureFromImageAssetPack", assetpack="aurora")
    picture.then("SetMaterialTexture", material=wall, texture=picture.out("texture"))
    stripes.then("SetMaterialTexture", material=wall, texture=texture("Bricks"))
    graph.start().then("Note", message="Tap the tower")
    write_entry("painters", "The painters", "Tap the tower and choose its new coat. Come back later: the rain has washed it off.",
                model("lighthouse.glb", "Lighthouse", graph), {"_id": "aurora", "type": "IMAGE", "file": "aurora.jpg"})


def star_quiz():
    graph = Graph()
    dialog(graph.message("right"), "Well done!", "The last two stars of the Plough point to the Pole Star.", "OK")
    dialog(graph.message("wrong"), "Not quite", "Look for a pan with a long handle.", "Try again")
    write_entry("star-quiz", "Star Quiz", "One question about the night sky. Tap your answer.",
                {"type": "UI", "file": "star-quiz.json", "behaviours": [graph]}, thumbnail="star-quiz-thumbnail.jpg")


def make():
    wind_up_car()
    painters()
    star_quiz()
