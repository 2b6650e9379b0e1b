# Runs of the whole game.
