"""What a check from outside raises when the program does not do what it should, and the one
way to say so."""


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)
