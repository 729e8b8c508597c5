#!/usr/bin/python3
"""Makes the demo's models. Each stands on y = 0 and is about one unit, a marker's width, across."""
from models import clownfish, lighthouse, orrery, rocket, toy_car, vase, windmill

for model in (lighthouse, windmill, clownfish, orrery, rocket, toy_car, vase):
    model.make()
